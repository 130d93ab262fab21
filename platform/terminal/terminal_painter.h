// Showing the text screen model in the terminal through ncurses, which sends only what
// changed since the last refresh.
#pragma once

#include "platform/text_screen.h"

// True while the terminal is large enough for the whole text screen.
bool terminalShowsScreen();

// Paints the screen at the terminal's top left with the cursor at the screen's cursor, or
// the size notice while the terminal is too small, and refreshes.
void paintTerminal(const TextScreen& screen);

// As paintTerminal, but redraws every cell of the terminal: after a resize the terminal's
// contents may have been moved or cut.
void repaintTerminal(const TextScreen& screen);
