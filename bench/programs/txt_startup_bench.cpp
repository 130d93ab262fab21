// Start-up benchmark of drobbletop-txt: the time from the fork to the complete language prompt
// in an 80 x 25 pseudo-terminal, and the program's peak resident memory, as medians of 21 runs,
// beside the same figures of a trivial ncursesw program, started in turn with the game so that
// both meet the same noise. Each game run leaves through the menu and the farewell, so its
// memory covers a whole short visit.
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/programs/edition_driver.h"
#include "bench/programs/txt_game_steps.h"

namespace {

constexpr int RUNS = 21;

// A program, the text that shows it has started, and the keys and screens of its way out.
struct Subject {
    std::string_view ready;
    std::span<const Step> wayOut;
    std::vector<double> startMs, peakMib;
};

constexpr Step GAME_WAY_OUT[] = {{"e", "_e_nd"}, {"e", "later..."}, {"x", ""}};
constexpr Step TRIVIAL_WAY_OUT[] = {{"x", ""}};

bool measure(const std::string& program, Subject& subject) {
    PtySession session(program, 80, 25);
    if (!session.started() || !session.readUntil(subject.ready, SCREEN_TIMEOUT)) return false;
    const auto shown = PtySession::Clock::now();
    if (!followSteps(session, subject.wayOut)) return false;
    const std::optional<PtySession::Ended> ended = endedWithZero(session);
    if (!ended) return false;
    subject.startMs.push_back(std::chrono::duration<double, std::milli>(shown - session.startTime()).count());
    subject.peakMib.push_back(static_cast<double>(ended->usage.ru_maxrss) / 1024.0);
    return true;
}

}  // namespace

int main() {
    Subject game{"_D_eutsch / _e_nglish", GAME_WAY_OUT, {}, {}};
    Subject trivial{"ready", TRIVIAL_WAY_OUT, {}, {}};
    if (!takeTurns(TEXT_EDITION, "startup", RUNS, [&](const std::string& program) { return measure(program, game); },
                   [&](const std::string& program) { return measure(program, trivial); }))
        return 1;
    std::printf("drobbletop-txt in an 80 x 25 pseudo-terminal, %d runs each:\n", RUNS);
    reportSamples("txt: start to the language prompt", "ms", game.startMs, trivial.startMs, atMost(10));
    reportSpread("peak resident memory of a short visit", "program", game.peakMib, "MiB");
    reportSpread("peak resident memory of a short visit", "reference", trivial.peakMib, "MiB");
    return 0;
}
