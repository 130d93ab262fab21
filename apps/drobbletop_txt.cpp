// drobbletop-txt: the text edition, played in a terminal.
#include "apps/command_line.h"
#include "frontend/front_door.h"
#include "platform/terminal/terminal_host.h"
#include "textui/text_board_view.h"

int main(int argc, char** argv) {
    handleCommandLine(argc, argv, TEXT_EDITION_ABOUT);
    static TerminalHost host;
    installHost(host);
    static GameState state;
    static TextBoardView view;
    static const Edition edition{EditionKind::Text, &view, nullptr};
    runProgram(state, edition);
}
