// Idle benchmark of drobbletop-txt: the CPU time the program uses while it waits 10 s for a
// key, at the main menu and at the move prompt, beside a trivial ncursesw program waiting
// the same 10 s. Five sessions of each wait at the same time, so the whole benchmark waits
// 10 s once; the row is the median of the five, the wake-ups (context switches) are details.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/process_usage.h"
#include "tests/support/pty_session.h"
#include "bench/report.h"

namespace {

constexpr int SESSIONS = 5;
constexpr std::chrono::seconds WAIT{10};
constexpr std::chrono::milliseconds SCREEN_TIMEOUT{5000};

// Keys, each with the text of the screen it brings (empty: the screen only settles).
using Steps = std::vector<std::pair<std::string_view, std::string_view>>;

struct Waiting {
    IdleWatch watch;
    std::vector<std::unique_ptr<PtySession>> sessions;
};

bool bringToWait(PtySession& session, const Steps& steps) {
    for (const auto& [key, screen] : steps) {
        session.send(key);
        if (!screen.empty() && !session.readUntil(screen, SCREEN_TIMEOUT)) return false;
    }
    session.settle(std::chrono::milliseconds(100));
    return true;
}

bool start(Waiting& waiting, const std::string& program, const Steps& steps) {
    for (int i = 0; i < SESSIONS; ++i) {
        waiting.sessions.push_back(std::make_unique<PtySession>(program, 80, 25));
        if (!bringToWait(*waiting.sessions.back(), steps)) {
            std::fprintf(stderr, "bench_txt_idle: %s did not reach the screen to wait at\n", program.c_str());
            return false;
        }
        waiting.watch.add(waiting.sessions.back()->pid());
    }
    return true;
}

}  // namespace

int main() {
    const std::string game = besideThisProgram("drobbletop-txt");
    const Steps toTheMenu = {{"", "_e_nglish"}, {"e", "_e_nd"}};
    Steps toTheMovePrompt = toTheMenu;
    toTheMovePrompt.insert(toTheMovePrompt.end(),
                           {{"s", "player 1:"}, {"Ann\r", "player 2:"}, {"Ben\r", "Round:"}, {"4", ""}});
    Waiting menu{IdleWatch("txt at the menu"), {}}, movePrompt{IdleWatch("txt at the move prompt"), {}},
        trivial{IdleWatch("trivial ncursesw program"), {}};
    if (!start(menu, game, toTheMenu) || !start(movePrompt, game, toTheMovePrompt) ||
        !start(trivial, besideThisProgram("txt_trivial_terminal"), {{"", "ready"}}))
        return 1;
    for (Waiting* waiting : {&menu, &movePrompt, &trivial}) waiting->watch.start();
    std::this_thread::sleep_for(WAIT);
    const std::vector<double> menuMs = menu.watch.cpuMs(), moveMs = movePrompt.watch.cpuMs(),
                              trivialMs = trivial.watch.cpuMs();
    std::printf("drobbletop-txt waiting %lld s, %d sessions each:\n", static_cast<long long>(WAIT.count()), SESSIONS);
    reportSamples("txt: CPU while waiting 10 s at the menu", "ms", menuMs, trivialMs, atMost(5));
    reportSamples("txt: CPU while waiting 10 s at the move prompt", "ms", moveMs, trivialMs, atMost(5));
    return 0;
}
