// Allocation benchmark of drobbletop-gfx under a private Xvfb: the heap allocations of the
// whole process (the game, the C++ library, SDL, Xlib) per game after start-up, counted by a
// preloaded counter. Runs that go to the menu and play no game, one game and four, each coming
// back to the menu and ending there by the interrupt: the first game's count includes what
// the libraries set up on first use, and the three further games give a game's count once
// everything is set up. Beside the same figures of a trivial SDL2 window given as many keys.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/programs/allocation_count.h"
#include "bench/programs/bench_support.h"
#include "bench/programs/gfx_game_steps.h"
#include "bench/programs/private_display.h"
#include "bench/programs/window_session.h"
#include "bench/report.h"

namespace {

constexpr int RUNS = 5;
constexpr int GAMES = 3;
constexpr std::chrono::milliseconds FRAME_TIMEOUT{5000};
// From the menu: start, the colours, two names, player 1 wins in column 1, Enter after the
// result, yes: back at the menu.
constexpr std::string_view ONE_GAME = "s14Ann\rBen\r1212121\ry\r";

// Waits until the whole window shows `picture` again.
bool waitForPicture(PrivateDisplay& display, Window window, Strip whole, const std::vector<unsigned long>& picture) {
    const auto deadline = Clock::now() + FRAME_TIMEOUT;
    while (Clock::now() < deadline) {
        if (display.pixels(window, whole) == picture) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// One run with `games` games; the allocations it made. The game must be back at the menu.
std::optional<Allocations> gameRun(PrivateDisplay& display, const std::string& program, int games,
                              AllocationCount& count) {
    WindowSession session(display, program, firstTextLine, FRAME_TIMEOUT);
    if (!session.shown()) return std::nullopt;
    display.focus(session.window());
    const auto [width, height] = display.size(session.window());
    const Strip whole{0, 0, width, height};
    const std::vector<unsigned long> prompt = display.pixels(session.window(), whole);
    display.type(KEYS_TO_THE_MENU);
    if (!display.waitForChange(session.window(), whole, prompt, Clock::now() + FRAME_TIMEOUT)) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<unsigned long> menu = display.pixels(session.window(), whole);
    for (int game = 0; game < games; ++game) typeSlowly(display, ONE_GAME);
    if (!waitForPicture(display, session.window(), whole, menu) || !session.interrupt()) return std::nullopt;
    return count.take();
}

// The trivial window given as many keys as `games` games take.
std::optional<Allocations> trivialRun(PrivateDisplay& display, const std::string& program, int games,
                                 AllocationCount& count) {
    WindowSession session(display, program, firstTextLine, FRAME_TIMEOUT);
    if (!session.shown()) return std::nullopt;
    display.focus(session.window());
    typeSlowly(display, "e");
    for (int game = 0; game < games; ++game) typeSlowly(display, std::string(ONE_GAME.size(), '1'));
    if (!session.interrupt()) return std::nullopt;
    return count.take();
}

}  // namespace

int main() {
    PrivateDisplay display;
    if (!display.becomeTheDisplay("bench_gfx_allocations")) return 1;
    const std::string game = besideThisProgram("drobbletop-gfx");
    const std::string trivial = besideThisProgram("gfx_trivial_window");
    AllocationCount count;
    AllocationFigures gameFigures, trivialFigures;
    for (int i = 0; i < RUNS; ++i) {
        const auto gameRuns = [&](int games) { return gameRun(display, game, games, count); };
        const auto trivialRuns = [&](int games) { return trivialRun(display, trivial, games, count); };
        if (!countPerGame(gameRuns, GAMES, gameFigures) ||
            !countPerGame(trivialRuns, GAMES, trivialFigures)) {
            std::fputs("bench_gfx_allocations: a run did not play its games and write its count\n", stderr);
            return 1;
        }
    }
    std::printf("drobbletop-gfx, whole process, %d runs each of 0, 1 and %d games:\n", RUNS, 1 + GAMES);
    // SDL and Xlib allocate as they handle events, as much in the game as in the trivial
    // window; the game's own code allocates nothing.
    reportAllocations("gfx: heap allocations per game after start-up", "gfx: the game code's own of them (not SDL's, Xlib's)",
                      gameFigures, trivialFigures, atMostTimesReference(1.05));
    return 0;
}
