// The text screen model: 80 x 25 cells of a code page 850 byte and a colour attribute,
// the cursor and the current colour, with the wrap, scroll and cursor rules of the console.
// Pure and deterministic: the hosts only show it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colour.h"

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_ROWS = 25;

// Foreground in the low four bits, background in the high four, as on the PC.
using Attribute = std::uint8_t;
inline constexpr Attribute START_ATTRIBUTE = LIGHT_GRAY;  // light gray on black

constexpr Colour foregroundOf(Attribute a) { return a & 0x0F; }
constexpr Colour backgroundOf(Attribute a) { return (a >> 4) & 0x0F; }

struct ScreenCell {
    std::uint8_t character = ' ';
    Attribute attribute = START_ATTRIBUTE;
    friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

struct TextScreen {
    std::array<ScreenCell, SCREEN_COLUMNS * SCREEN_ROWS> cells{};
    int cursorColumn = 1;  // 1-80
    int cursorRow = 1;     // 1-25
    Attribute attribute = START_ATTRIBUTE;
    // How often the screen was cleared: what a page drew stands until the count moves on.
    unsigned clears = 0;
};

// Cell at column 1-80, row 1-25.
ScreenCell& cellAt(TextScreen& screen, int column, int row);
const ScreenCell& cellAt(const TextScreen& screen, int column, int row);

void screenClear(TextScreen& screen);
void screenWrite(TextScreen& screen, std::string_view text);
void screenEndLine(TextScreen& screen);
void screenMoveCursor(TextScreen& screen, int column, int row);
void screenSetForeground(TextScreen& screen, Colour colour);
// Line editing: steps the cursor back one cell (to column 80 of the row above from
// column 1) and blanks that cell.
void screenRubOut(TextScreen& screen);
