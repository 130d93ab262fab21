// Allocation benchmark of drobbletop-txt: the heap allocations of the whole process
// (the game, the C++ library, ncurses) per game after start-up, counted by a preloaded
// counter. A run that plays three games is set against a run that only goes from the language
// prompt through the menu to the farewell; the difference over three is one game's. Beside the
// same difference of a trivial ncursesw program given the same number of keys.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/programs/allocation_count.h"
#include "bench/programs/bench_support.h"
#include "bench/programs/pty_session.h"
#include "bench/report.h"

namespace {

constexpr int RUNS = 5;
constexpr int GAMES = 3;
constexpr std::chrono::milliseconds SCREEN_TIMEOUT{5000};
constexpr std::chrono::milliseconds QUIET{30};
// From the menu: start, two names, player 1 wins in column 1, the result, yes: back at the menu.
constexpr std::string_view ONE_GAME[] = {"s", "Ann\r", "Ben\r", "1", "2", "1", "2", "1", "2", "1", "x", "y"};
constexpr std::size_t KEYS_PER_GAME = 1 + 4 + 4 + 7 + 1 + 1;

// Types each key once the screen has settled after the one before.
void typeSettled(PtySession& session, std::string_view key) {
    session.settle(QUIET);
    session.send(key);
}

// One run with `games` games between the menu and the farewell; the allocations it made.
std::optional<double> gameRun(const std::string& program, int games, AllocationCount& count) {
    PtySession session(program, 80, 25);
    if (!session.readUntil("_e_nglish", SCREEN_TIMEOUT)) return std::nullopt;
    typeSettled(session, "e");
    for (int game = 0; game < games; ++game)
        for (std::string_view key : ONE_GAME) typeSettled(session, key);
    typeSettled(session, "e");
    if (!session.readUntil("later...", SCREEN_TIMEOUT)) return std::nullopt;
    session.send("x");
    const auto ended = session.waitForExit(SCREEN_TIMEOUT);
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) return std::nullopt;
    return count.take();
}

// The trivial program given as many keys as `games` games take.
std::optional<double> trivialRun(const std::string& program, int games, AllocationCount& count) {
    PtySession session(program, 80, 25);
    if (!session.readUntil("ready", SCREEN_TIMEOUT)) return std::nullopt;
    for (std::size_t key = 0; key < KEYS_PER_GAME * static_cast<std::size_t>(games); ++key) typeSettled(session, "1");
    typeSettled(session, "x");
    const auto ended = session.waitForExit(SCREEN_TIMEOUT);
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) return std::nullopt;
    return count.take();
}

}  // namespace

int main() {
    const std::string game = besideThisProgram("drobbletop-txt");
    const std::string trivial = besideThisProgram("txt_trivial_terminal");
    AllocationCount count;
    std::vector<double> gamePerGame, gameVisit, trivialPerGame, trivialVisit;
    for (int i = 0; i < RUNS; ++i) {
        const auto gameRuns = [&](int games) { return gameRun(game, games, count); };
        const auto trivialRuns = [&](int games) { return trivialRun(trivial, games, count); };
        if (!countPerGame(gameRuns, GAMES, gamePerGame, gameVisit) ||
            !countPerGame(trivialRuns, GAMES, trivialPerGame, trivialVisit)) {
            std::fputs("bench_txt_allocations: a run did not reach its end and write its count\n", stderr);
            return 1;
        }
    }
    std::printf("drobbletop-txt, whole process, %d runs of %d games and %d without:\n", RUNS, GAMES, RUNS);
    reportSpread("allocations from start to end without a game", "program", gameVisit, "");
    reportSpread("allocations from start to end without a game", "reference", trivialVisit, "");
    reportSamples("txt: heap allocations per game after start-up", "", gamePerGame, trivialPerGame, atMost(0));
    return 0;
}
