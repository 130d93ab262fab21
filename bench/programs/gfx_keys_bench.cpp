// Key benchmark of drobbletop-gfx under a private Xvfb: games from the language prompt to the
// 34th move, and for every move the time from the key event to the presented frame that shows
// the new coin (the row through the coin's centre changes on the screen), as medians; its
// peak resident memory over the game and its resident memory while it waits at the move
// prompt after the last move. Beside the same figures of a trivial SDL2 window that repaints
// at every key, its sessions taking turns with the games.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

constexpr int MOVES = static_cast<int>(DRAW_GAME.size()) - 1;
constexpr int GAMES = 5;
// After each frame seen, the program is given this long to reach its next wait.
constexpr std::chrono::milliseconds PAUSE{20};

struct Figures {
    std::vector<double> keyMs, peakMib, steadyMib;
    std::vector<double> cpuMsPerKey;  // one per session
};

// Types `key` and waits for `strip` to change; the milliseconds from the key to the change.
std::optional<double> keyToFrame(PrivateDisplay& display, Window window, std::string_view key, Strip strip) {
    const std::vector<unsigned long> before = display.pixels(window, strip);
    const auto sent = Clock::now();
    display.type(key);
    const std::optional<Clock::time_point> changed =
        display.waitForChange(window, strip, before, Clock::now() + FRAME_TIMEOUT);
    if (!changed) return std::nullopt;
    std::this_thread::sleep_for(PAUSE);
    return std::chrono::duration<double, std::milli>(*changed - sent).count();
}

// Ends the session and keeps its memory figures: resident now, while it waits, and its peak.
// The kernel brings its peak figures up to date only now and then, so the peak is the
// largest of the three.
bool endAndMeasure(WindowSession& session, Figures& figures) {
    const double steady = statusKib(session.pid(), "VmRSS:") / 1024.0;
    const double highWater = statusKib(session.pid(), "VmHWM:") / 1024.0;
    const std::optional<WindowSession::Ended> ended = session.interrupt();
    if (!ended) return false;
    figures.steadyMib.push_back(steady);
    figures.peakMib.push_back(std::max({ended->peakMib, highWater, steady}));
    return true;
}

// Types the game's moves, each once the frame before shows in `stripOf(column, row)` (1-based,
// row 1 at the bottom) what the key brings, and keeps the times and the CPU time per key.
template <class StripOf>
bool pressMoves(PrivateDisplay& display, WindowSession& session, StripOf stripOf, Figures& figures) {
    std::array<int, 8> coins{};  // per column, 1-based
    const double cpuBefore = processUsage(session.pid()).cpuNs;
    for (char key : DRAW_GAME.substr(0, DRAW_GAME.size() - 1)) {
        const int column = key - '0';
        const std::optional<double> ms =
            keyToFrame(display, session.window(), std::string_view(&key, 1), stripOf(column, ++coins[column]));
        if (!ms) {
            std::fprintf(stderr, "bench_gfx_keys: the frame of key %c never showed\n", key);
            return false;
        }
        figures.keyMs.push_back(*ms);
    }
    figures.cpuMsPerKey.push_back((processUsage(session.pid()).cpuNs - cpuBefore) / 1e6 / MOVES);
    return endAndMeasure(session, figures);
}

bool playGame(PrivateDisplay& display, const std::string& program, Figures& figures) {
    WindowSession session(display, program, firstTextLine, FRAME_TIMEOUT);
    if (!session.shown() || !bringToTheBoard(display, session.window())) {
        std::fputs("bench_gfx_keys: the game's board never came on the screen\n", stderr);
        return false;
    }
    const FrameGeometry frame = FrameGeometry::of(display.size(session.window()));
    return pressMoves(display, session, [&](int column, int row) { return frame.coinStrip(column, row); }, figures);
}

// The trivial window repaints the whole window at every key: its middle row changes.
bool pressTrivial(PrivateDisplay& display, const std::string& program, Figures& figures) {
    WindowSession session(display, program, firstTextLine, FRAME_TIMEOUT);
    if (!session.shown()) return false;
    display.focus(session.window());
    const auto [width, height] = display.size(session.window());
    return pressMoves(display, session, [&](int, int) { return Strip{0, height / 2, width}; }, figures);
}

}  // namespace

int main() {
    PrivateDisplay display;
    if (!display.becomeTheDisplay(benchmarkName(GRAPHICS_EDITION, "keys").c_str())) return 1;
    Figures gameFigures, trivialFigures;
    if (!takeTurns(GRAPHICS_EDITION, "keys", GAMES,
                   [&](const std::string& program) { return playGame(display, program, gameFigures); },
                   [&](const std::string& program) { return pressTrivial(display, program, trivialFigures); }))
        return 1;
    std::printf("drobbletop-gfx under Xvfb, %d games of %d moves:\n", GAMES, MOVES);
    reportSpread("CPU time per key", "program", gameFigures.cpuMsPerKey, "ms");
    reportSpread("CPU time per key", "reference", trivialFigures.cpuMsPerKey, "ms");
    reportSamples("gfx: key to the presented frame with the new coin", "ms", gameFigures.keyMs, trivialFigures.keyMs,
                  atMost(4));
    reportSamples("gfx: peak resident memory over a game", "MiB", gameFigures.peakMib, trivialFigures.peakMib,
                  atMostTimesReference(1.1));
    reportSamples("gfx: steady resident memory at the move prompt", "MiB", gameFigures.steadyMib,
                  trivialFigures.steadyMib, noTarget());
    return 0;
}
