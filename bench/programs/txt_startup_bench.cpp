// Start-up benchmark of drobbletop-txt: the time from the fork to the complete language prompt
// in an 80 x 25 pseudo-terminal, and the program's peak resident memory, as medians of 20 runs.
// Each run leaves through the menu and the farewell, so the memory covers a whole short visit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/pty_session.h"

namespace {

constexpr int RUNS = 20;
constexpr double TARGET_MS = 30.0;
constexpr double TARGET_MB = 10.0;
constexpr std::chrono::milliseconds SCREEN_TIMEOUT{5000};

struct Run {
    double startMs;
    double peakMb;
};

// One start, the way out through the menu and the farewell; nothing when a screen never came.
std::optional<Run> runOnce(const std::string& program) {
    PtySession session(program, 80, 25);
    if (!session.started()) return std::nullopt;
    if (!session.readUntil("_D_eutsch / _e_nglish", SCREEN_TIMEOUT)) return std::nullopt;
    auto prompt = PtySession::Clock::now();
    session.send("e");
    if (!session.readUntil("_e_nd", SCREEN_TIMEOUT)) return std::nullopt;
    session.send("e");
    if (!session.readUntil("later...", SCREEN_TIMEOUT)) return std::nullopt;
    session.send("x");
    std::optional<PtySession::Ended> ended = session.waitForExit(SCREEN_TIMEOUT);
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(prompt - session.startTime()).count(),
               static_cast<double>(ended->usage.ru_maxrss) * 1024.0 / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = argc > 1 ? argv[1] : besideThisProgram("drobbletop-txt");
    std::vector<double> startMs;
    std::vector<double> peakMb;
    for (int i = 0; i < RUNS; ++i) {
        std::optional<Run> run = runOnce(program);
        if (!run) {
            std::fprintf(stderr, "bench_txt_startup: run %d of %s did not reach its screens and end with 0\n",
                         i + 1, program.c_str());
            return 1;
        }
        startMs.push_back(run->startMs);
        peakMb.push_back(run->peakMb);
    }
    std::printf("drobbletop-txt in an 80 x 25 pseudo-terminal, %d runs:\n", RUNS);
    reportMedian("fork to the language prompt", startMs, "ms", TARGET_MS);
    reportMedian("peak resident memory", peakMb, "MB", TARGET_MB);
    return 0;
}
