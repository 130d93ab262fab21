// Composing the 640 x 480 frame from the text screen or the graphics screen. Each
// composition is written row by row over the frame it replaces, and says which rows
// changed, so that the host puts only those on the screen.
#include "platform/frame.h"

#include <algorithm>
#include <cstring>

namespace {

// One row of cells: the 16 pixel rows of text row `row` (1-25).
using CellRowPixels = std::array<std::uint8_t, FRAME_WIDTH * CELL_HEIGHT>;

void drawCell(const ScreenCell& cell, const Font& font, int left, CellRowPixels& out) {
    const std::uint8_t ink = foregroundOf(cell.attribute);
    const std::uint8_t paper = backgroundOf(cell.attribute);
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        const std::uint8_t bits = font.row(cell.character, y);
        std::uint8_t* pixels = &out[y * FRAME_WIDTH + left];
        for (int x = 0; x < CELL_WIDTH; ++x) pixels[x] = (bits & (0x80 >> x)) ? ink : paper;
    }
}

void drawCursor(const TextScreen& screen, CellRowPixels& out) {
    const int column = screen.cursorColumn;
    if (column < 1 || column > SCREEN_COLUMNS) return;
    const std::uint8_t ink = foregroundOf(cellAt(screen, column, screen.cursorRow).attribute);
    for (int y = CELL_HEIGHT - CURSOR_ROWS; y < CELL_HEIGHT; ++y)
        std::fill_n(&out[y * FRAME_WIDTH + (column - 1) * CELL_WIDTH], CELL_WIDTH, ink);
}

// Copies `count` rows from `source` over the frame from row `top` on, noting each row that
// differs.
void replaceRows(const std::uint8_t* source, int top, int count, Frame& frame, ChangedRows& changed) {
    for (int y = 0; y < count; ++y) {
        std::uint8_t* row = &frame.pixels[(top + y) * FRAME_WIDTH];
        const std::uint8_t* from = source + y * FRAME_WIDTH;
        if (std::memcmp(row, from, FRAME_WIDTH) == 0) continue;
        std::memcpy(row, from, FRAME_WIDTH);
        changed.add(top + y);
    }
}

void blackRows(int top, int count, Frame& frame, ChangedRows& changed) {
    static_assert(FRAME_HEIGHT - TEXT_TOP - SCREEN_ROWS * CELL_HEIGHT == TEXT_TOP);
    static const std::array<std::uint8_t, FRAME_WIDTH * TEXT_TOP> black{};
    replaceRows(black.data(), top, count, frame, changed);
}

}  // namespace

ChangedRows composeTextFrame(const TextScreen& screen, const Font& font, bool showCursor, Frame& frame) {
    ChangedRows changed;
    constexpr int TEXT_BOTTOM = TEXT_TOP + SCREEN_ROWS * CELL_HEIGHT;
    blackRows(0, TEXT_TOP, frame, changed);
    CellRowPixels pixels;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column)
            drawCell(cellAt(screen, column, row), font, (column - 1) * CELL_WIDTH, pixels);
        if (showCursor && screen.cursorRow == row) drawCursor(screen, pixels);
        replaceRows(pixels.data(), TEXT_TOP + (row - 1) * CELL_HEIGHT, CELL_HEIGHT, frame, changed);
    }
    blackRows(TEXT_BOTTOM, FRAME_HEIGHT - TEXT_BOTTOM, frame, changed);
    return changed;
}

// The framebuffer holds colour numbers 0-15 already.
ChangedRows composeGraphicsFrame(const Framebuffer& framebuffer, Frame& frame) {
    static_assert(GRAPHICS_WIDTH == FRAME_WIDTH && GRAPHICS_HEIGHT == FRAME_HEIGHT);
    ChangedRows changed;
    replaceRows(framebuffer.pixels.data(), 0, FRAME_HEIGHT, frame, changed);
    return changed;
}

ChangedRows composeNotice(std::string_view notice, const Font& font, Frame& frame) {
    ChangedRows changed;
    if (notice.empty()) return changed;
    constexpr std::uint8_t NOTICE_ATTRIBUTE = 0x1F;  // white on blue
    CellRowPixels pixels;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        const std::size_t at = static_cast<std::size_t>(column - 1);
        const std::uint8_t character = at < notice.size() ? static_cast<std::uint8_t>(notice[at]) : ' ';
        drawCell({character, NOTICE_ATTRIBUTE}, font, (column - 1) * CELL_WIDTH, pixels);
    }
    replaceRows(pixels.data(), FRAME_HEIGHT - CELL_HEIGHT, CELL_HEIGHT, frame, changed);
    return changed;
}
