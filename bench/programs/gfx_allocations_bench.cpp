// Allocation benchmark of drobbletop-gfx under a private Xvfb (the shared driver's allocation
// benchmark): the whole process's allocations (the game, the C++ library, SDL, Xlib) per game,
// in runs that go to the menu, play their games, come back to the menu and end there by the
// interrupt.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/programs/edition_driver.h"
#include "bench/programs/gfx_game_steps.h"
#include "bench/programs/private_display.h"
#include "bench/programs/window_session.h"

namespace {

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
    if (!session.shown() || !bringToTheMenu(display, session.window())) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Strip whole = wholeWindow(display, session.window());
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
    if (!display.becomeTheDisplay(benchmarkName(GRAPHICS_EDITION, "allocations").c_str())) return 1;
    // SDL and Xlib allocate as they handle events, as much in the game as in the trivial
    // window; the game's own code allocates nothing.
    return allocationBenchmark(
        GRAPHICS_EDITION, "the game code's own of them (not SDL's, Xlib's)", atMostTimesReference(1.05),
        [&](const std::string& program, int games, AllocationCount& count) {
            return gameRun(display, program, games, count);
        },
        [&](const std::string& program, int games, AllocationCount& count) {
            return trivialRun(display, program, games, count);
        });
}
