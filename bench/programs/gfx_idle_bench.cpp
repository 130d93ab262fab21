// Idle benchmark of drobbletop-gfx under a private Xvfb: the CPU time the program uses while
// it waits 10 s for a key, at the main menu and at the first move prompt of a game, beside a
// trivial SDL2 window waiting the same 10 s. Five sessions of each wait at the same time, so
// the whole benchmark waits 10 s once; the row is the median of the five, the wake-ups
// (context switches) are details.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/gfx_game_steps.h"
#include "bench/programs/private_display.h"
#include "bench/programs/process_usage.h"
#include "bench/programs/window_session.h"
#include "bench/report.h"

namespace {

constexpr int SESSIONS = 5;
constexpr std::chrono::seconds WAIT{10};
constexpr std::chrono::milliseconds FRAME_TIMEOUT{5000};

enum class Place { LanguagePrompt, Menu, MovePrompt };

struct Waiting {
    IdleWatch watch;
    std::vector<std::unique_ptr<WindowSession>> sessions;
};

bool bringTo(PrivateDisplay& display, Window window, Place place) {
    switch (place) {
    case Place::LanguagePrompt:
        return true;
    case Place::Menu: {
        display.focus(window);
        const auto [width, height] = display.size(window);
        const Strip whole{0, 0, width, height};
        const std::vector<unsigned long> before = display.pixels(window, whole);
        display.type(KEYS_TO_THE_MENU);
        return display.waitForChange(window, whole, before, Clock::now() + FRAME_TIMEOUT).has_value();
    }
    case Place::MovePrompt:
        return bringToTheBoard(display, window);
    }
    return false;
}

bool start(PrivateDisplay& display, Waiting& waiting, const std::string& program, Place place) {
    for (int i = 0; i < SESSIONS; ++i) {
        waiting.sessions.push_back(std::make_unique<WindowSession>(display, program, firstTextLine, FRAME_TIMEOUT));
        if (!waiting.sessions.back()->shown() || !bringTo(display, waiting.sessions.back()->window(), place)) {
            std::fprintf(stderr, "bench_gfx_idle: %s did not reach the screen to wait at\n", program.c_str());
            return false;
        }
        waiting.watch.add(waiting.sessions.back()->pid());
    }
    return true;
}

}  // namespace

int main() {
    PrivateDisplay display;
    if (!display.becomeTheDisplay("bench_gfx_idle")) return 1;
    const std::string game = besideThisProgram("drobbletop-gfx");
    Waiting menu{IdleWatch("gfx at the menu"), {}}, movePrompt{IdleWatch("gfx at the move prompt"), {}},
        trivial{IdleWatch("trivial SDL2 window"), {}};
    if (!start(display, menu, game, Place::Menu) || !start(display, movePrompt, game, Place::MovePrompt) ||
        !start(display, trivial, besideThisProgram("gfx_trivial_window"), Place::LanguagePrompt))
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (Waiting* waiting : {&menu, &movePrompt, &trivial}) waiting->watch.start();
    std::this_thread::sleep_for(WAIT);
    const std::vector<double> menuMs = menu.watch.cpuMs(), moveMs = movePrompt.watch.cpuMs(),
                              trivialMs = trivial.watch.cpuMs();
    std::printf("drobbletop-gfx waiting %lld s, %d sessions each:\n", static_cast<long long>(WAIT.count()), SESSIONS);
    reportSamples("gfx: CPU while waiting 10 s at the menu", "ms", menuMs, trivialMs, atMost(5));
    reportSamples("gfx: CPU while waiting 10 s at the move prompt", "ms", moveMs, trivialMs, atMost(5));
    return 0;
}
