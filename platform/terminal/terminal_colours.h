// The PC's 16 text colours on a terminal: light gray text on black, the start colours, in
// the terminal's own default colours, and every other colour as the terminal's colour of
// that name. Pure: the painter turns the result into an ncurses colour pair.
#pragma once

#include "platform/text_screen.h"

// The terminal's own default colour, as ncurses' use_default_colors names it.
inline constexpr short TERMINAL_DEFAULT_COLOUR = -1;

struct CellColours {
    short foreground;  // a terminal colour number, or TERMINAL_DEFAULT_COLOUR
    short background;
    bool bold;  // a bright foreground on a terminal of only 8 colours
    friend bool operator==(const CellColours&, const CellColours&) = default;
};

// The colours of a cell with attribute `attribute` on a terminal with `terminalColours`
// colours (ncurses' COLORS: 8, 16, 256, ...; below 8 the terminal has no colours).
CellColours cellColoursOf(Attribute attribute, int terminalColours);

// True when the cell is drawn in the terminal's defaults alone (colour pair 0).
constexpr bool usesDefaultColours(CellColours colours) {
    return colours.foreground == TERMINAL_DEFAULT_COLOUR &&
           colours.background == TERMINAL_DEFAULT_COLOUR;
}
