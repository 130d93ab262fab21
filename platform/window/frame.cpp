// Composing the window's 640 x 480 frame from the text screen or the graphics screen.
#include "platform/window/frame.h"

#include <algorithm>

namespace {

void drawCell(const ScreenCell& cell, const Font& font, int left, int top, Frame& frame) {
    const std::uint8_t ink = foregroundOf(cell.attribute);
    const std::uint8_t paper = backgroundOf(cell.attribute);
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        const std::uint8_t bits = font.row(cell.character, y);
        std::uint8_t* out = &frame.pixels[(top + y) * FRAME_WIDTH + left];
        // The highest bit is the leftmost pixel: bits of 0xC0 put ink at x = 0 and 1 and paper at
        // the rest.
        for (int x = 0; x < CELL_WIDTH; ++x) out[x] = (bits & (0x80 >> x)) ? ink : paper;
    }
}

void drawCursor(const TextScreen& screen, Frame& frame) {
    const int column = screen.cursorColumn;
    const int row = screen.cursorRow;
    // Cursor positions count from 1. One outside the screen draws nothing, which also keeps cellAt
    // and the pixel index below in range.
    if (column < 1 || column > SCREEN_COLUMNS || row < 1 || row > SCREEN_ROWS) return;
    const std::uint8_t ink = foregroundOf(cellAt(screen, column, row).attribute);
    const int left = (column - 1) * CELL_WIDTH;
    // The pixel row just below the cell, itself not drawn: for row 1 it is TEXT_TOP + CELL_HEIGHT,
    // and the cursor fills the CURSOR_ROWS rows above it.
    const int bottom = TEXT_TOP + row * CELL_HEIGHT;
    for (int y = bottom - CURSOR_ROWS; y < bottom; ++y)
        std::fill_n(&frame.pixels[y * FRAME_WIDTH + left], CELL_WIDTH, ink);
}

}  // namespace

void composeTextFrame(const TextScreen& screen, const Font& font, bool showCursor, Frame& frame) {
    frame.pixels.fill(BLACK);
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int column = 1; column <= SCREEN_COLUMNS; ++column)
            drawCell(cellAt(screen, column, row), font, (column - 1) * CELL_WIDTH,
                     TEXT_TOP + (row - 1) * CELL_HEIGHT, frame);
    // Comes after the cells, which would otherwise paint over it.
    if (showCursor) drawCursor(screen, frame);
}

void composeGraphicsFrame(const Framebuffer& framebuffer, Frame& frame) {
    // The copy below runs straight through both arrays with no step per row, so equal widths
    // matter as much as equal heights.
    static_assert(GRAPHICS_WIDTH == FRAME_WIDTH && GRAPHICS_HEIGHT == FRAME_HEIGHT);
    std::transform(framebuffer.pixels.begin(), framebuffer.pixels.end(), frame.pixels.begin(),
                   [](std::uint8_t colour) { return static_cast<std::uint8_t>(colour & 0x0F); });
}
