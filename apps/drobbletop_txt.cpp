// drobbletop-txt: the text edition, played in a terminal.
#include "apps/command_line.h"
#include "apps/editions.h"
#include "flow/front_door.h"
#include "platform/terminal/terminal_host.h"

int main(int argc, char** argv) {
    const StartOptions options = startOptionsOrExit(argc, argv, TEXT_EDITION_ABOUT);
    static TerminalHost host;
    installHost(host);
    static GameState state;
    static const Edition edition = textEdition(options);
    runProgram(state, edition);
}
