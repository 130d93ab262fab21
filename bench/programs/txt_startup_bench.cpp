// Start-up benchmark of drobbletop-txt: the time from the fork to the complete language prompt
// in an 80 x 25 pseudo-terminal, and the program's peak resident memory, as medians of 20 runs.
// Each run leaves through the menu and the farewell, so the memory covers a whole short visit.
#include <linux/limits.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

// drobbletop-txt beside this program, unless a path is given.
std::string programPath(int argc, char** argv) {
    if (argc > 1) return argv[1];
    std::string self(PATH_MAX, '\0');
    ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0) return "drobbletop-txt";
    self.resize(static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + "drobbletop-txt";
}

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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void report(const char* what, const std::vector<double>& values, const char* unit, double target) {
    double value = median(values);
    auto [least, most] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-32s median %6.2f %s  (min %.2f, max %.2f)  target <= %.0f %s: %s\n", what, value,
                unit, *least, *most, target, unit, value <= target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = programPath(argc, argv);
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
    report("fork to the language prompt", startMs, "ms", TARGET_MS);
    report("peak resident memory", peakMb, "MB", TARGET_MB);
    return 0;
}
