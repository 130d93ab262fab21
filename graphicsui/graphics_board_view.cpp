// The board half of the graphics view: opening and closing the graphics screen, and the
// board with its coins.
#include "graphicsui/graphics_board_view.h"

#include "flow/practice_texts.h"
#include "flow/shared_game_texts.h"
#include "graphicsui/board_drawing.h"
#include "platform/graphics_device.h"

namespace {

constexpr bool bottomRowEmpty(const Board& board) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        if (board[cellIndex(column, 1)] != 0) return false;
    return true;
}

// Practice mode's hint: each column's mark at the top of the column, centred between its
// bars (over the top coin of a full column), and the legend in the panel between the base
// and the status lines; both in the colour in force, the player's.
constexpr int HINT_Y = 3;
constexpr int HINT_LEGEND_X = 10, HINT_LEGEND_Y = 414;
constexpr int GLYPH_SIZE = 8;
// What the hint may cover, to erase: the top of each column, and the panel's free row.
constexpr int HINT_BOTTOM = HINT_Y + GLYPH_SIZE - 1;
constexpr ScreenRect HINT_LEGEND_ERASE = {1, HINT_LEGEND_Y, 638, HINT_LEGEND_Y + GLYPH_SIZE - 1};

// In black, as the panel is.
void eraseLegendRow() {
    setFillStyle(SOLID_FILL, BLACK);
    fillBar(HINT_LEGEND_ERASE.x1, HINT_LEGEND_ERASE.y1, HINT_LEGEND_ERASE.x2, HINT_LEGEND_ERASE.y2);
}

// The panel's free row, over what stood there, in the colour in force.
void showLegendRow(std::string_view text) {
    eraseLegendRow();
    drawTextAt(HINT_LEGEND_X, HINT_LEGEND_Y, text);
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

// drawBoard never erases a coin: the screen is opened anew and the frame drawn first.
void GraphicsBoardView::drawBoardAnew(const GameState& state) {
    openBoard();
    drawFrame();
    drawBoard(state);
}

void GraphicsBoardView::closeBoard() { closeGraphics(); }

// In light gray on the panel's black below the status lines.
void GraphicsBoardView::showWatching(Language language) {
    setDrawColour(LIGHT_GRAY);
    drawTextAt(10, 466, inLanguage(WATCHING_LINE, language));
}

const ColumnAreas* GraphicsBoardView::columnAreas() const { return &boardColumnAreas(); }

void GraphicsBoardView::showHint(const Hint& hint, Language language) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        const HintMark mark = hintMark(hint[column - 1], language);
        const int width = static_cast<int>(mark.length) * GLYPH_SIZE;
        drawTextAt(cellCentre(column, 1).x - width / 2, HINT_Y, mark.view());
    }
    showLegendRow(inLanguage(HINT_LEGEND, language));
}

void GraphicsBoardView::showHintWorking(Language language) { showLegendRow(inLanguage(HINT_THINKING, language)); }

// In black, as the columns and the panel are; the coins the marks covered are drawn again
// with the board.
void GraphicsBoardView::hideHint() {
    eraseLegendRow();
    for (const FrameArea& column : boardColumnAreas()) fillBar(column.left, HINT_Y, column.right, HINT_BOTTOM);
}
