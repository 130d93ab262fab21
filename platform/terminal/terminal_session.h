// Taking over the terminal at start and giving it back, exactly as it was, on every way out.
// The host keeps what this gives as its own state.
#pragma once

#include <vector>

#include "platform/terminal/terminal_keys.h"

struct screen;  // ncurses' SCREEN

struct TerminalSession {
    screen* ncursesScreen = nullptr;
    int escapeDelay = 0;  // milliseconds
    // The terminal type's key strings, for the key decoder.
    std::vector<OwnKeyString> ownKeys;
};

// Needs a terminal on standard input and output whose type can place the cursor; without
// one it writes one line to standard error and exits with code 1. Switches to the alternate
// screen with keys read one at a time (Ctrl+C still interrupts, Ctrl+Z still suspends;
// Ctrl+S, Ctrl+Q and Ctrl+\ are keys), unechoed, with the keypad in its application mode and
// Return as '\r'; the escape delay is the one ESCDELAY gives (terminal_escape_delay.h).
// ncurses paints; it never reads the input.
TerminalSession takeOverTerminal();

// Back to the normal screen and the terminal's own modes; does nothing when the terminal
// was already given back or never taken.
void giveBackTerminal(TerminalSession& session);
