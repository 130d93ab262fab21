// Start-up benchmark of drobbletop-gfx under a private Xvfb: the time from the start of the
// process to its first frame on the screen (the language prompt), and its peak resident
// memory, as medians of 25 runs; beside the same figures of a trivial SDL2 window that takes
// the same software path, started in turn with the game so that both meet the same noise.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/programs/edition_driver.h"
#include "bench/programs/gfx_game_steps.h"
#include "bench/programs/private_display.h"
#include "bench/programs/window_session.h"

namespace {

constexpr int RUNS = 25;

struct Runs {
    std::vector<double> firstFrameMs, peakMib, cpuMs;
};

// One start, ended by the interrupt once its frame is seen; false when no frame came or it
// did not end so.
bool runOnce(PrivateDisplay& display, const std::string& program, Runs& runs) {
    WindowSession session(display, program, firstTextLine, FRAME_TIMEOUT);
    if (!session.shown()) return false;
    const std::optional<WindowSession::Ended> ended = session.interrupt();
    if (!ended) return false;
    runs.firstFrameMs.push_back(session.firstFrameMs());
    runs.peakMib.push_back(ended->peakMib);
    runs.cpuMs.push_back(ended->cpuMs);
    return true;
}

}  // namespace

int main() {
    PrivateDisplay display;
    if (!display.becomeTheDisplay(benchmarkName(GRAPHICS_EDITION, "startup").c_str())) return 1;
    Runs gameRuns, trivialRuns;
    if (!takeTurns(GRAPHICS_EDITION, "startup", RUNS,
                   [&](const std::string& program) { return runOnce(display, program, gameRuns); },
                   [&](const std::string& program) { return runOnce(display, program, trivialRuns); }))
        return 1;
    std::printf("drobbletop-gfx start-up under Xvfb, %d runs each:\n", RUNS);
    reportSamples("gfx: start to the first frame on screen", "ms", gameRuns.firstFrameMs, trivialRuns.firstFrameMs,
                  atMostTimesReference(1.1));
    reportSpread("CPU time of a start to the first frame", "program", gameRuns.cpuMs, "ms");
    reportSpread("CPU time of a start to the first frame", "reference", trivialRuns.cpuMs, "ms");
    reportSpread("peak resident memory of a start", "program", gameRuns.peakMib, "MiB");
    reportSpread("peak resident memory of a start", "reference", trivialRuns.peakMib, "MiB");
    return 0;
}
