// The text screen model's rules: writing, wrapping, scrolling and cursor movement.
#include "platform/text_screen.h"

#include <algorithm>

namespace {

// Writing goes through the cursor: screenWrite stores each byte with the current attribute, and a
// filled row ends in screenEndLine, which steps down or, on the bottom row, has scrollUp shift the
// cells. Blanked cells take the current attribute, not the starting one. The functions here keep
// the cursor within the screen, which cellAt relies on.
void scrollUp(TextScreen& screen) {
    auto rowStart = screen.cells.begin();
    // The ranges overlap; copying front to back works because the target starts before the source.
    std::copy(rowStart + SCREEN_COLUMNS, screen.cells.end(), rowStart);
    std::fill(screen.cells.end() - SCREEN_COLUMNS, screen.cells.end(),
              ScreenCell{' ', screen.attribute});
}

}  // namespace

ScreenCell& cellAt(TextScreen& screen, int column, int row) {
    // Unchecked: column 80, row 25 gives 24 * 80 + 79 = 1999, the last cell.
    return screen.cells[(row - 1) * SCREEN_COLUMNS + (column - 1)];
}

const ScreenCell& cellAt(const TextScreen& screen, int column, int row) {
    return screen.cells[(row - 1) * SCREEN_COLUMNS + (column - 1)];
}

void screenClear(TextScreen& screen) {
    screen.cells.fill(ScreenCell{' ', screen.attribute});
    screen.cursorColumn = 1;
    screen.cursorRow = 1;
    ++screen.clears;
}

void screenEndLine(TextScreen& screen) {
    screen.cursorColumn = 1;
    if (screen.cursorRow < SCREEN_ROWS)
        ++screen.cursorRow;
    else
        scrollUp(screen);
}

void screenWrite(TextScreen& screen, std::string_view text) {
    for (char ch : text) {
        cellAt(screen, screen.cursorColumn, screen.cursorRow) =
            ScreenCell{static_cast<std::uint8_t>(ch), screen.attribute};
        // Wraps at once, so filling column 80 of row 25 already scrolls.
        if (screen.cursorColumn < SCREEN_COLUMNS)
            ++screen.cursorColumn;
        else
            screenEndLine(screen);
    }
}

void screenMoveCursor(TextScreen& screen, int column, int row) {
    if (column < 1 || column > SCREEN_COLUMNS || row < 1 || row > SCREEN_ROWS) return;
    screen.cursorColumn = column;
    screen.cursorRow = row;
}

void screenSetForeground(TextScreen& screen, Colour colour) {
    // Keeps the background: 0x17 with colour 4 becomes 0x14.
    screen.attribute = static_cast<Attribute>((screen.attribute & 0xF0) | (colour & 0x0F));
}

void screenRubOut(TextScreen& screen) {
    if (screen.cursorColumn > 1) {
        --screen.cursorColumn;
    } else if (screen.cursorRow > 1) {
        screen.cursorColumn = SCREEN_COLUMNS;
        --screen.cursorRow;
    } else {
        // At the top left nothing is blanked.
        return;
    }
    cellAt(screen, screen.cursorColumn, screen.cursorRow) = ScreenCell{' ', screen.attribute};
}
