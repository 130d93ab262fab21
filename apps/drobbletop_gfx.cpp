// drobbletop-gfx: the graphics edition, played in a window.
#include "apps/command_line.h"
#include "computer/random.h"
#include "frontend/front_door.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/window/window_host.h"

int main(int argc, char** argv) {
    const std::optional<ComputerLevel> computer = handleCommandLine(argc, argv, GRAPHICS_EDITION_ABOUT);
    if (computer) seedComputerFromEnvironment();
    static WindowHost host;
    installHost(host);
    static GameState state;
    static GraphicsBoardView view;
    static const Edition edition{EditionKind::Graphics, &view,
                                 computer ? chooseColoursAgainstComputer : chooseColours,
                                 computer ? columnChooserOf(*computer) : nullptr};
    runProgram(state, edition);
}
