// drobbletop-txt: the text edition, played in a terminal.
#include "apps/command_line.h"
#include "apps/editions.h"
#include "apps/online/online_start.h"
#include "flow/front_door.h"
#include "platform/terminal/terminal_host.h"

int main(int argc, char** argv) {
    const StartOptions options = startOptionsOrExit(argc, argv, TEXT_EDITION_ABOUT);
    // Online, the broker is reached before the screen is taken over, so that a failure is a line.
    if (options.broker) connectOnline(options, OnlineEdition::Text, TEXT_EDITION_ABOUT.name);
    static TerminalHost host;
    installHost(host);
    if (options.broker) seatOnline(options, TEXT_EDITION_ABOUT.name);
    static GameState state;
    static const Edition edition = textEdition(options);
    runProgram(state, edition);
}
