// The drawing routines beneath the graphics board view: the cells' centres, the frame of
// bars, base and panel, and one coin.
#pragma once

#include <cstdint>

#include "flow/board_view.h"

// A pixel position on the graphics screen.
struct Point {
    std::int16_t x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle of the graphics screen by two corners, for outlines and filled bars.
struct ScreenRect {
    int x1, y1, x2, y2;
};

// The centre of the cell in column 1-7, row 1-5 (row 1 at the bottom).
constexpr Point cellCentre(int column, int row) {
    return {static_cast<std::int16_t>(50 + 90 * (column - 1)), static_cast<std::int16_t>(360 - 80 * (row - 1))};
}

// The bars, the base and the panel outline, in the drawing colour, line style and fill
// style in force.
void drawFrame();
// One coin around `centre` in the drawing colour in force: two circles and a monogram of
// thick strokes. Leaves the line style solid and one pixel wide.
void drawCoin(Point centre);

// Where the board's seven columns lie, between the bars from the top down to the base.
const ColumnAreas& boardColumnAreas();
