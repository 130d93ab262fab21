// The size ncurses works with: the terminal's real size, read from the terminal itself (LINES
// and COLUMNS in the environment do not hide it), but at most the 80 x 25 that the game
// shows. ncurses keeps every cell of the terminal three times over and fails at 32768
// columns or rows; the game shows 80 x 25 at the top left and nothing beyond, and a
// terminal smaller than that keeps its own size, for the notice.
#pragma once

// Before newterm: LINES and COLUMNS are set to that size (or removed when the terminal does
// not know its size), which ncurses reads at start and again when it takes the terminal back
// after a stop.
void tellTerminalSize();

// After a resize: the same, and ncurses' screen takes the new size.
void followTerminalSize();
