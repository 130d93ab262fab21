// drobbletop-gfx: the graphics edition, played in a window.
#include "apps/command_line.h"
#include "apps/editions.h"
#include "computer/random.h"
#include "frontend/front_door.h"
#include "platform/window/window_host.h"

// Settles the arguments first, as that call can end the program before a window host exists. The
// host is installed before runProgram starts, and the level shapes the edition.
int main(int argc, char** argv) {
    const std::optional<ComputerLevel> computer = handleCommandLine(argc, argv, GRAPHICS_EDITION_ABOUT);
    if (computer) seedComputerFromEnvironment();
    static WindowHost host;
    installHost(host);
    static GameState state;
    static const Edition edition = graphicsEdition(computer);
    runProgram(state, edition);
}
