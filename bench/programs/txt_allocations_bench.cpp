// Allocation benchmark of drobbletop-txt in an 80 x 25 pseudo-terminal (the shared driver's
// allocation benchmark): the whole process's allocations (the game, the C++ library, ncurses)
// per game, in runs from the language prompt through the menu to the farewell. Its first game
// includes what the C library loads the first time ncurses paints the board (a character
// conversion).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "bench/programs/edition_driver.h"
#include "bench/programs/txt_game_steps.h"

namespace {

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
    if (!endedWithZero(session)) return std::nullopt;
    return count.take();
}

// The trivial program given as many keys as `games` games take.
std::optional<Allocations> trivialRun(const std::string& program, int games, AllocationCount& count) {
    PtySession session(program, 80, 25);
    if (!session.readUntil("ready", SCREEN_TIMEOUT)) return std::nullopt;
    for (std::size_t key = 0; key < KEYS_PER_GAME * static_cast<std::size_t>(games); ++key) typeSettled(session, "1");
    typeSettled(session, "x");
    if (!endedWithZero(session)) return std::nullopt;
    return count.take();
}

}  // namespace

int main() {
    return allocationBenchmark(TEXT_EDITION, "the game code's own of them (not ncurses')", atMost(0), gameRun,
                               trivialRun);
}
