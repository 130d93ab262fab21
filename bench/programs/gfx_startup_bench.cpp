// Start-up benchmark of drobbletop-gfx under a private Xvfb: the time from the start of the
// process to its first frame on the screen (the language prompt), and its peak resident
// memory, as medians of 15 runs; beside the same figures of a trivial SDL2 window that takes
// the same software path, started in turn with the game so that both meet the same noise.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/first_frame_watch.h"

extern char** environ;

namespace {

constexpr int RUNS = 15;
constexpr double TARGET_MS = 50.0;
constexpr double TARGET_MIB = 16.0;
constexpr std::chrono::milliseconds FRAME_TIMEOUT{5000};

struct Run {
    double firstFrameMs;
    double peakMib;
};

// The middle of the first text row of the frame at its whole scale, where the language
// prompt is the first thing drawn.
int firstTextLine(int windowHeight) {
    const int scale = std::max(1, windowHeight / 480);
    return (windowHeight - 480 * scale) / 2 + (40 + 8) * scale;
}

// One start; ended by the interrupt once its frame is seen, which both programs answer by
// ending at once. Nothing when no frame came or it did not end so.
std::optional<Run> runOnce(PrivateDisplay& display, const std::string& program) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    const std::optional<Clock::time_point> frame = display.waitForFirstFrame(firstTextLine, FRAME_TIMEOUT);
    kill(pid, SIGINT);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !frame) return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(*frame - start).count(),
               static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Summary {
    double firstFrameMs, peakMib;
};

Summary summarise(const std::vector<Run>& runs) {
    std::vector<double> times, peaks;
    for (const Run& run : runs) {
        times.push_back(run.firstFrameMs);
        peaks.push_back(run.peakMib);
    }
    return {median(times), median(peaks)};
}

const char* verdict(double value, double target) { return value <= target ? "within" : "OVER"; }

}  // namespace

int main() {
    const std::string game = besideThisProgram("drobbletop-gfx");
    const std::string trivial = besideThisProgram("gfx_trivial_window");
    PrivateDisplay display;
    if (!display.ready()) {
        std::fputs("bench_gfx_startup: could not start Xvfb\n", stderr);
        return 1;
    }
    setenv("DISPLAY", display.name(), 1);

    std::vector<Run> gameRuns, trivialRuns;
    for (int i = 0; i < RUNS; ++i) {
        const std::optional<Run> g = runOnce(display, game);
        const std::optional<Run> t = runOnce(display, trivial);
        if (!g || !t) {
            std::fprintf(stderr, "bench_gfx_startup: run %d showed no frame within %lld ms\n", i + 1,
                         static_cast<long long>(FRAME_TIMEOUT.count()));
            return 1;
        }
        gameRuns.push_back(*g);
        trivialRuns.push_back(*t);
    }
    const Summary g = summarise(gameRuns), t = summarise(trivialRuns);
    std::printf("drobbletop-gfx start-up under Xvfb, medians of %d runs (1280 x 960 window):\n", RUNS);
    std::printf("  first frame on screen: %6.1f ms  (target <= %.0f ms: %s)\n", g.firstFrameMs, TARGET_MS,
                verdict(g.firstFrameMs, TARGET_MS));
    std::printf("  peak resident memory:  %6.1f MiB (target <= %.0f MiB: %s)\n", g.peakMib, TARGET_MIB,
                verdict(g.peakMib, TARGET_MIB));
    std::printf("  trivial SDL2 window:   %6.1f ms, %.1f MiB; game / trivial: %.2f x time, %.2f x memory\n",
                t.firstFrameMs, t.peakMib, g.firstFrameMs / t.firstFrameMs, g.peakMib / t.peakMib);
    return 0;
}
