// drobbletop-gfx: the graphics edition, played in a window.
#include "apps/command_line.h"
#include "apps/editions.h"
#include "flow/front_door.h"
#include "platform/window/window_host.h"

int main(int argc, char** argv) {
    const StartOptions options = startOptionsOrExit(argc, argv, GRAPHICS_EDITION_ABOUT);
    static WindowHost host;
    installHost(host);
    static GameState state;
    static const Edition edition = graphicsEdition(options);
    runProgram(state, edition);
}
