// The text edition's page: the same game as drobbletop-txt, its 80 x 25 screen shown as the
// window shows text mode, on the browser host.
#include "frontend/front_door.h"
#include "platform/web/web_host.h"
#include "textui/text_board_view.h"

int main() {
    static WebHost host;
    installHost(host);
    static GameState state;
    static TextBoardView view;
    static const Edition edition{EditionKind::Text, &view, nullptr};
    runProgram(state, edition);
}
