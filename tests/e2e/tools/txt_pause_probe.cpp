// A program on the terminal host that pauses as the game does before it shows a move: it
// writes "pausing", pauses for PAUSE_MS milliseconds (from the environment; 1500 without it),
// writes "done", and then shows the code of every key it reads ("key 122") until "x", which
// ends it with code 0.
#include <cstdlib>

#include "platform/host.h"
#include "platform/terminal/terminal_host.h"
#include "platform/text_console.h"

int main() {
    const char* pause = std::getenv("PAUSE_MS");
    const int milliseconds = pause != nullptr ? std::atoi(pause) : 1500;
    static TerminalHost host;
    installHost(host);
    clearScreen();
    writeText("pausing");
    endLine();
    pauseDroppingKeys(milliseconds);
    writeText("done");
    endLine();
    for (Key key = readKey(); key != 'x'; key = readKey()) {
        writeText("key ");
        writeNumber(key);
        endLine();
    }
    endProgram(0);
}
