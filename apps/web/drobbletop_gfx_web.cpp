// The graphics edition's page: the same game as drobbletop-gfx, on the browser host, for two
// players or, as the address asks, against the computer.
#include "apps/web/page_opponent.h"
#include "frontend/front_door.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/web/web_host.h"

int main() {
    std::optional<ComputerLevel> computer;
    if (!readPageOpponent(computer)) return 0;
    static WebHost host;
    installHost(host);
    static GameState state;
    static GraphicsBoardView view;
    static const Edition edition{EditionKind::Graphics, &view,
                                 computer ? chooseColoursAgainstComputer : chooseColours,
                                 computer ? columnChooserOf(*computer) : nullptr};
    runProgram(state, edition);
}
