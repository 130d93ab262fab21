// Start-up benchmark of drobbletop-gfx under a private Xvfb: the time from the start of the
// process to its first frame on the screen (the language prompt), and its peak resident
// memory, as medians of 25 runs; beside the same figures of a trivial SDL2 window that takes
// the same software path, started in turn with the game so that both meet the same noise.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/private_display.h"
#include "bench/programs/window_session.h"
#include "bench/report.h"

namespace {

constexpr int RUNS = 25;
constexpr std::chrono::milliseconds FRAME_TIMEOUT{5000};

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
    const std::string game = besideThisProgram("drobbletop-gfx");
    const std::string trivial = besideThisProgram("gfx_trivial_window");
    PrivateDisplay display;
    if (!display.becomeTheDisplay("bench_gfx_startup")) return 1;
    Runs gameRuns, trivialRuns;
    for (int i = 0; i < RUNS; ++i) {
        if (!runOnce(display, game, gameRuns) || !runOnce(display, trivial, trivialRuns)) {
            std::fprintf(stderr, "bench_gfx_startup: run %d showed no frame within %lld ms or did not end\n", i + 1,
                         static_cast<long long>(FRAME_TIMEOUT.count()));
            return 1;
        }
    }
    std::printf("drobbletop-gfx start-up under Xvfb, %d runs each:\n", RUNS);
    reportSamples("gfx: start to the first frame on screen", "ms", gameRuns.firstFrameMs, trivialRuns.firstFrameMs,
                  atMostTimesReference(1.1));
    reportSpread("CPU time of a start to the first frame", "program", gameRuns.cpuMs, "ms");
    reportSpread("CPU time of a start to the first frame", "reference", trivialRuns.cpuMs, "ms");
    reportSpread("peak resident memory of a start", "program", gameRuns.peakMib, "MiB");
    reportSpread("peak resident memory of a start", "reference", trivialRuns.peakMib, "MiB");
    return 0;
}
