// The size rule of the terminal: the size ncurses works with, whether the 80 x 25 text screen
// fits, and the notice shown while it does not.
//
// ncurses is told the terminal's real size, read from the terminal itself (LINES and COLUMNS
// in the environment do not hide it), but at most the 80 x 25 that the game shows: ncurses
// keeps every cell of the terminal three times over and fails at 32768 columns or rows; the
// game shows 80 x 25 at the top left and nothing beyond, and a terminal smaller than that
// keeps its own size, for the notice.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

struct TerminalSize {
    int width;   // columns
    int height;  // rows
};

// Sets LINES and COLUMNS to that size (or removes them when the terminal does not know its
// size), which ncurses reads at start and again when it takes the terminal back after a
// stop; gives the size told, if any. Before newterm, and after every resize.
std::optional<TerminalSize> tellTerminalSize();

// True when the whole 80 x 25 text screen fits into a terminal of that size.
bool screenFitsTerminal(int columns, int rows);

// What the terminal shows while it is smaller than the text screen: a short notice in both
// languages, one or two lines.
struct SizeNotice {
    std::array<std::wstring_view, 2> lines;
    std::size_t lineCount;
};

// The most complete form of the notice that fits into the terminal; in a terminal too small
// for any of them, the shortest, which the painter cuts at the edge.
SizeNotice sizeNotice(int columns, int rows);
