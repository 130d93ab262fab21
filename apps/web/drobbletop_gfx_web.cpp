// The graphics edition's page: the same game as drobbletop-gfx, on the browser host.
#include "frontend/front_door.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/web/web_host.h"

int main() {
    static WebHost host;
    installHost(host);
    static GameState state;
    static GraphicsBoardView view;
    static const Edition edition{EditionKind::Graphics, &view, chooseColours};
    runProgram(state, edition);
}
