// The board half of the graphics view: opening and closing the graphics screen, and the
// board with its coins.
#include "graphicsui/graphics_board_view.h"

#include "flow/shared_game_texts.h"
#include "graphicsui/board_drawing.h"
#include "platform/graphics_device.h"

namespace {

constexpr bool bottomRowEmpty(const Board& board) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        if (board[cellIndex(column, 1)] != 0) return false;
    return true;
}

}  // namespace

// As on the PC: the device's own files would be found in the place given, and the game gives
// a single blank, which names none.
void GraphicsBoardView::openBoard() { openGraphics(" "); }

// The frame only while the bottom row is empty; then every coin over its own image, in
// cell order; and the black fill with which the panel's fields are erased.
void GraphicsBoardView::drawBoard(const GameState& state) {
    if (bottomRowEmpty(state.board)) drawFrame();
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        for (int row = 1; row <= BOARD_ROWS; ++row) {
            const Cell cell = state.board[cellIndex(column, row)];
            if (cell == 0) continue;
            setDrawColour(state.playerColour[cell == 1 ? 0 : 1]);
            drawCoin(cellCentre(column, row));
        }
    }
    setFillStyle(SOLID_FILL, BLACK);
}

void GraphicsBoardView::closeBoard() { closeGraphics(); }

// In light gray on the panel's black below the status lines.
void GraphicsBoardView::showWatching(Language language) {
    setDrawColour(LIGHT_GRAY);
    drawTextAt(10, 466, inLanguage(WATCHING_LINE, language));
}

const ColumnAreas* GraphicsBoardView::columnAreas() const { return &boardColumnAreas(); }
