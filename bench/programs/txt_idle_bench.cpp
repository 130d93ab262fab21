// Idle benchmark of drobbletop-txt in 80 x 25 pseudo-terminals: the CPU time it uses while it
// waits for a key at the main menu and at the move prompt, beside a trivial ncursesw program
// (the shared driver's idle benchmark).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/programs/edition_driver.h"
#include "bench/programs/txt_game_steps.h"

namespace {

// The keys from the start to the place and what each brings; at the move prompt one coin
// has dropped.
std::vector<Step> stepsTo(WaitAt place) {
    switch (place) {
    case WaitAt::Start:
        return {std::begin(STEPS_TO_THE_TRIVIAL_PROMPT), std::end(STEPS_TO_THE_TRIVIAL_PROMPT)};
    case WaitAt::Menu:
        return {std::begin(STEPS_TO_THE_MENU), std::end(STEPS_TO_THE_MENU)};
    case WaitAt::MovePrompt: {
        std::vector<Step> steps(std::begin(STEPS_TO_THE_BOARD), std::end(STEPS_TO_THE_BOARD));
        steps.push_back({"4", ""});
        return steps;
    }
    }
    return {};
}

std::unique_ptr<PtySession> openWaiting(const std::string& program, WaitAt place) {
    auto session = std::make_unique<PtySession>(program, 80, 25);
    if (!followSteps(*session, stepsTo(place))) return nullptr;
    session->settle(std::chrono::milliseconds(100));
    return session;
}

}  // namespace

int main() { return idleBenchmark(TEXT_EDITION, openWaiting); }
