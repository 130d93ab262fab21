// Painting the text screen model, or the size notice, with ncurses.
#include "platform/terminal/terminal_painter.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/codepage.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_notice.h"

namespace {

// The colour pair of each attribute, made when the attribute is first painted; pair 0, the
// terminal's defaults, for light gray on black and wherever the pairs run out.
struct ColourPairs {
    std::array<short, 256> pair{};
    std::array<bool, 256> made{};
    short next = 1;
};
ColourPairs colourPairs;

short colourPairOf(Attribute attribute, CellColours colours) {
    if (usesDefaultColours(colours) || !has_colors()) return 0;
    if (!colourPairs.made[attribute]) {
        short pair = 0;
        bool room = colourPairs.next < COLOR_PAIRS;
        if (room && init_pair(colourPairs.next, colours.foreground, colours.background) == OK)
            pair = colourPairs.next++;
        colourPairs.pair[attribute] = pair;
        colourPairs.made[attribute] = true;
    }
    return colourPairs.pair[attribute];
}

cchar_t cellOf(const ScreenCell& cell) {
    CellColours colours = cellColoursOf(cell.attribute, has_colors() ? COLORS : 0);
    std::array<wchar_t, 2> text = {static_cast<wchar_t>(cp850::glyph(cell.character)), L'\0'};
    cchar_t out{};
    attr_t attributes = colours.bold ? A_BOLD : A_NORMAL;
    setcchar(&out, text.data(), attributes, colourPairOf(cell.attribute, colours), nullptr);
    return out;
}

// Whole rows at once: mvadd_wchnstr neither wraps nor scrolls, so the bottom right cell of
// an 80 x 25 terminal is written like any other.
void paintScreen(const TextScreen& screen) {
    std::array<cchar_t, SCREEN_COLUMNS> row{};
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
        for (int c = 1; c <= SCREEN_COLUMNS; ++c)
            row[static_cast<std::size_t>(c - 1)] = cellOf(cellAt(screen, c, r));
        mvadd_wchnstr(r - 1, 0, row.data(), SCREEN_COLUMNS);
    }
    move(screen.cursorRow - 1, screen.cursorColumn - 1);
}

void paintNotice(int columns, int rows) {
    SizeNotice notice = sizeNotice(columns, rows);
    for (std::size_t i = 0; i < notice.lineCount && static_cast<int>(i) < rows; ++i) {
        std::wstring_view line = notice.lines[i];
        int shown = std::min(columns, static_cast<int>(line.size()));
        mvaddnwstr(static_cast<int>(i), 0, line.data(), shown);
    }
}

}  // namespace

bool terminalShowsScreen() {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    return screenFitsTerminal(columns, rows);
}

void paintTerminal(const TextScreen& screen) {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    erase();
    if (screenFitsTerminal(columns, rows)) {
        paintScreen(screen);
    } else {
        paintNotice(columns, rows);
    }
    refresh();
}

void repaintTerminal(const TextScreen& screen) {
    clearok(curscr, TRUE);
    paintTerminal(screen);
}
