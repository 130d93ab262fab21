// A program on the terminal host that pauses as the game does before it shows a move: it
// writes "pausing", shows it at once, works for WORK_MS milliseconds without reading a key
// (0 without it), pauses for what is left of PAUSE_MS milliseconds (1500 without it) counted
// from the showing, writes "done", and then shows the code of every key it reads
// ("key 122") until "x", which ends it with code 0.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/host.h"
#include "platform/terminal/terminal_host.h"
#include "platform/text_console.h"

namespace {

int millisecondsFrom(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::atoi(value) : otherwise;
}

}  // namespace

int main() {
    const int pause = millisecondsFrom("PAUSE_MS", 1500);
    const int work = millisecondsFrom("WORK_MS", 0);
    static TerminalHost host;
    installHost(host);
    clearScreen();
    writeText("pausing");
    endLine();
    const PauseStart start = startPause();
    std::this_thread::sleep_for(std::chrono::milliseconds(work));
    pauseDroppingKeys(start, pause);
    writeText("done");
    endLine();
    for (Key key = readKey(); key != 'x'; key = readKey()) {
        writeText("key ");
        writeNumber(key);
        endLine();
    }
    endProgram(0);
}
