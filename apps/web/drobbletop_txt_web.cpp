// The text edition's page: the same game as drobbletop-txt, its 80 x 25 screen shown as the
// window shows text mode, on the browser host, for two players or, as the address asks,
// against the computer.
#include "apps/editions.h"
#include "apps/web/page_start.h"
#include "frontend/front_door.h"
#include "platform/web/web_host.h"

int main() {
    StartOptions options;
    if (!readPageStart(options)) return 0;
    static WebHost host;
    installHost(host);
    static GameState state;
    static const Edition edition = textEdition(options);
    runProgram(state, edition);
}
