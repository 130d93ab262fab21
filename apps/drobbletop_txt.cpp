// drobbletop-txt: the text edition, played in a terminal.
#include "apps/command_line.h"
#include "apps/editions.h"
#include "computer/random.h"
#include "frontend/front_door.h"
#include "platform/terminal/terminal_host.h"

// Seeds the computer's random numbers only when a level was chosen, before any play. Host, state
// and edition are static, so std::exit destroys them although main's stack is never unwound.
int main(int argc, char** argv) {
    const std::optional<ComputerLevel> computer = handleCommandLine(argc, argv, TEXT_EDITION_ABOUT);
    if (computer) seedComputerFromEnvironment();
    static TerminalHost host;
    installHost(host);
    static GameState state;
    static const Edition edition = textEdition(computer);
    runProgram(state, edition);
}
