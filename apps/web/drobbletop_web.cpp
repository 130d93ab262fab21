// The program of both pages: the same game as drobbletop-txt or drobbletop-gfx, as the page
// asks, on the browser host, for two players, or, as the address asks, against the computer
// or with another device online.
// One program serves both pages, so that a visit that keeps both for playing offline loads
// the game's code once.
#include "apps/editions.h"
#include "apps/web/game_reader.h"
#include "apps/web/page_book_values.h"
#include "apps/web/page_online.h"
#include "apps/web/page_start.h"
#include "flow/front_door.h"
#include "platform/web/web_host.h"

int main() {
    StartOptions options;
    if (!readPageStart(options)) return 0;
    if (options.practice) readPageBookValues();
    static GameState state;
    const bool graphics = readPageEdition() == EditionKind::Graphics;
    static const Edition edition = readGame(state, graphics ? graphicsEdition(options) : textEdition(options));
    static WebHost host(describeGame);
    installHost(host);
    if (options.broker) startPageOnline(options, graphics ? OnlineEdition::Graphics : OnlineEdition::Text);
    runProgram(state, edition);
}
