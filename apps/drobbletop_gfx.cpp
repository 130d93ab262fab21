// drobbletop-gfx: the graphics edition, played in a window.
#include "frontend/front_door.h"
#include "platform/window/window_host.h"

int main() {
    static WindowHost host;
    installHost(host);
    static GameState state;
    static const Edition edition{EditionKind::Graphics, nullptr, nullptr};
    runProgram(state, edition);
}
