// The graphics edition's board: the frame, the coins with their monograms, the status
// panel and its messages on the 640 x 480 graphics screen. It keeps no state of its own:
// the drawing colour and styles one operation leaves are those the next one draws with.
#pragma once

#include <cstdint>

#include "frontend/board_view.h"

class GraphicsBoardView final : public BoardView {
public:
    void openBoard() override;
    void drawBoard(const GameState& state) override;
    void showStatus(const GameState& state, Language language, std::uint8_t player) override;
    void showMoveError(MoveError error, Language language) override;
    void announceDraw(Language language) override;
    void closeBoard() override;
    const ColumnAreas* columnAreas() const override;
};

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
