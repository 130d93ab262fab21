// Allocation benchmark of drobbletop-txt: the heap allocations of the whole process
// (the game, the C++ library, ncurses) per game after start-up, counted by a preloaded
// counter. Runs from the language prompt through the menu to the farewell with no game, one
// game and four: the first game's count includes what the libraries set up on first use (the
// C library loads a character conversion the first time ncurses paints the board), and the
// three further games give a game's count once everything is set up. Beside the same figures
// of a trivial ncursesw program given as many keys.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/programs/allocation_count.h"
#include "bench/programs/bench_support.h"
#include "tests/support/pty_session.h"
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
std::optional<Allocations> gameRun(const std::string& program, int games, AllocationCount& count) {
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
std::optional<Allocations> trivialRun(const std::string& program, int games, AllocationCount& count) {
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
    AllocationFigures gameFigures, trivialFigures;
    for (int i = 0; i < RUNS; ++i) {
        const auto gameRuns = [&](int games) { return gameRun(game, games, count); };
        const auto trivialRuns = [&](int games) { return trivialRun(trivial, games, count); };
        if (!countPerGame(gameRuns, GAMES, gameFigures) ||
            !countPerGame(trivialRuns, GAMES, trivialFigures)) {
            std::fputs("bench_txt_allocations: a run did not reach its end and write its count\n", stderr);
            return 1;
        }
    }
    std::printf("drobbletop-txt, whole process, %d runs each of 0, 1 and %d games:\n", RUNS, 1 + GAMES);
    reportAllocations("txt: heap allocations per game after start-up", "txt: the game code's own of them (not ncurses')",
                      gameFigures, trivialFigures, atMost(0));
    return 0;
}
