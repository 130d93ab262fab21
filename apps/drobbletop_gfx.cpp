// drobbletop-gfx: the graphics edition, played in a window.
#include "apps/command_line.h"
#include "apps/editions.h"
#include "apps/online/online_start.h"
#include "flow/front_door.h"
#include "platform/window/window_host.h"

int main(int argc, char** argv) {
    const StartOptions options = startOptionsOrExit(argc, argv, GRAPHICS_EDITION_ABOUT);
    // Online, the broker is reached before the screen is taken over, so that a failure is a line.
    if (options.broker) connectOnline(options, OnlineEdition::Graphics, GRAPHICS_EDITION_ABOUT.name);
    static WindowHost host;
    installHost(host);
    if (options.broker) seatOnline(options, GRAPHICS_EDITION_ABOUT.name);
    static GameState state;
    static const Edition edition = graphicsEdition(options);
    runProgram(state, edition);
}
