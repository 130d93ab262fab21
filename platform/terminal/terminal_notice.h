// What the terminal shows while it is smaller than the 80 x 25 text screen: a short notice
// in both languages, as long as fits. Pure: the painter shows it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// True when the whole 80 x 25 text screen fits into a terminal of that size.
bool screenFitsTerminal(int columns, int rows);

// The lines of the notice, one or two.
struct SizeNotice {
    std::array<std::wstring_view, 2> lines;
    std::size_t lineCount;
};

// The most complete form of the notice that fits into the terminal; in a terminal too
// small for any of them, the shortest, which the painter cuts at the edge.
SizeNotice sizeNotice(int columns, int rows);
