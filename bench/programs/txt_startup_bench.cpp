// Start-up benchmark of drobbletop-txt: the time from the fork to the complete language prompt
// in an 80 x 25 pseudo-terminal, and the program's peak resident memory, as medians of 21 runs,
// beside the same figures of a trivial ncursesw program, started in turn with the game so that
// both meet the same noise. Each game run leaves through the menu and the farewell, so its
// memory covers a whole short visit.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/programs/bench_support.h"
#include "tests/support/pty_session.h"
#include "bench/report.h"

namespace {

constexpr int RUNS = 21;
constexpr std::chrono::milliseconds SCREEN_TIMEOUT{5000};

// A program, the text that shows it has started, and the keys and screens of its way out.
struct Subject {
    std::string program;
    std::string_view ready;
    std::vector<std::pair<std::string_view, std::string_view>> wayOut;  // key, then the screen it brings
};

struct Run {
    double startMs;
    double peakMib;
};

std::optional<Run> runOnce(const Subject& subject) {
    PtySession session(subject.program, 80, 25);
    if (!session.started() || !session.readUntil(subject.ready, SCREEN_TIMEOUT)) return std::nullopt;
    const auto shown = PtySession::Clock::now();
    for (const auto& [key, screen] : subject.wayOut) {
        session.send(key);
        if (!screen.empty() && !session.readUntil(screen, SCREEN_TIMEOUT)) return std::nullopt;
    }
    const std::optional<PtySession::Ended> ended = session.waitForExit(SCREEN_TIMEOUT);
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(shown - session.startTime()).count(),
               static_cast<double>(ended->usage.ru_maxrss) / 1024.0};
}

bool measure(const Subject& subject, std::vector<double>& startMs, std::vector<double>& peakMib) {
    const std::optional<Run> run = runOnce(subject);
    if (!run) {
        std::fprintf(stderr, "bench_txt_startup: %s did not reach its screens and end with 0\n",
                     subject.program.c_str());
        return false;
    }
    startMs.push_back(run->startMs);
    peakMib.push_back(run->peakMib);
    return true;
}

}  // namespace

int main() {
    const Subject game{besideThisProgram("drobbletop-txt"), "_D_eutsch / _e_nglish",
                       {{"e", "_e_nd"}, {"e", "later..."}, {"x", ""}}};
    const Subject trivial{besideThisProgram("txt_trivial_terminal"), "ready", {{"x", ""}}};
    std::vector<double> gameMs, gameMib, trivialMs, trivialMib;
    for (int i = 0; i < RUNS; ++i)
        if (!measure(game, gameMs, gameMib) || !measure(trivial, trivialMs, trivialMib)) return 1;
    std::printf("drobbletop-txt in an 80 x 25 pseudo-terminal, %d runs each:\n", RUNS);
    reportSamples("txt: start to the language prompt", "ms", gameMs, trivialMs, atMost(10));
    reportSpread("peak resident memory of a short visit", "program", gameMib, "MiB");
    reportSpread("peak resident memory of a short visit", "reference", trivialMib, "MiB");
    return 0;
}
