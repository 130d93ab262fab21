// Idle benchmark of drobbletop-gfx under a private Xvfb: the CPU time it uses while it waits
// for a key at the main menu and at the first move prompt of a game, beside a trivial SDL2
// window (the shared driver's idle benchmark).
#include <memory>
#include <string>

#include "bench/programs/edition_driver.h"
#include "bench/programs/gfx_game_steps.h"
#include "bench/programs/private_display.h"
#include "bench/programs/window_session.h"

namespace {

bool bringTo(PrivateDisplay& display, Window window, WaitAt place) {
    switch (place) {
    case WaitAt::Start:
        return true;
    case WaitAt::Menu:
        return bringToTheMenu(display, window);
    case WaitAt::MovePrompt:
        return bringToTheBoard(display, window);
    }
    return false;
}

}  // namespace

int main() {
    PrivateDisplay display;
    if (!display.becomeTheDisplay(benchmarkName(GRAPHICS_EDITION, "idle").c_str())) return 1;
    return idleBenchmark(GRAPHICS_EDITION, [&](const std::string& program, WaitAt place) {
        auto session = std::make_unique<WindowSession>(display, program, firstTextLine, FRAME_TIMEOUT);
        if (!session->shown() || !bringTo(display, session->window(), place)) session.reset();
        return session;
    });
}
