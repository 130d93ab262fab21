// drobbletop-txt: the text edition, played in a terminal.
#include "apps/command_line.h"
#include "computer/random.h"
#include "frontend/front_door.h"
#include "platform/terminal/terminal_host.h"
#include "textui/text_board_view.h"

int main(int argc, char** argv) {
    const std::optional<ComputerLevel> computer = handleCommandLine(argc, argv, TEXT_EDITION_ABOUT);
    if (computer) seedComputerFromEnvironment();
    static TerminalHost host;
    installHost(host);
    static GameState state;
    static TextBoardView view;
    static const Edition edition{EditionKind::Text, &view, nullptr,
                                 computer ? columnChooserOf(*computer) : nullptr};
    runProgram(state, edition);
}
