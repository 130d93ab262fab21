// The text edition's board: the grid of digits, the status lines and the messages of a game.
#include "textui/text_board_view.h"

#include <string_view>

#include "flow/game_texts.h"
#include "flow/practice_texts.h"
#include "flow/shared_game_texts.h"
#include "platform/codepage.h"
#include "platform/frame.h"
#include "platform/text_console.h"

namespace {

// The grid stands from screen column 17 on rows 2 to 13; row 1 stays blank, as the grid
// has no top edge. Board row 5 is drawn on screen row 3, row 1 on screen row 11.
constexpr int GRID_COLUMN = 17;
constexpr int GRID_TOP_ROW = 2;
constexpr int GRID_BOTTOM_ROW = GRID_TOP_ROW + 2 * BOARD_ROWS;

constexpr std::string_view GRID_SPACER = "║     ║     ║     ║     ║     ║     ║     ║"_cp850;
constexpr std::string_view CELL_LEFT = "║  "_cp850;
constexpr std::string_view CELL_BETWEEN = "  ║  "_cp850;
constexpr std::string_view CELL_RIGHT = "  ║"_cp850;
constexpr std::string_view GRID_BOTTOM = "╚═════╩═════╩═════╩═════╩═════╩═════╩═════╝"_cp850;
constexpr std::string_view COLUMN_NUMBERS = "   1     2     3     4     5     6     7"_cp850;

constexpr ByLanguage ROUND_LABEL = {"Zug-Nr: "_cp850, "Round: "_cp850};
constexpr ByLanguage TURN_LABEL = {"Dein Zug "_cp850, "Your turn "_cp850};
// As on the PC: the German name is followed by two blanks, and a move-error message continues
// the row.
constexpr std::string_view GERMAN_TURN_END = "  "_cp850;

// As on the PC: German places both status lines itself: the move number left of the grid on row 2,
// the turn line on row 15 from column 20.
constexpr int GERMAN_ROUND_COLUMN = 5;
constexpr int GERMAN_ROUND_ROW = 2;
constexpr int GERMAN_TURN_COLUMN = 20;
constexpr int GERMAN_TURN_ROW = 15;

// Practice mode's hint: each column's mark on the blank row above the grid, over the column's
// cells, and the legend on a row below whatever the status and a message can fill (a name of
// 255 characters wraps over four rows).
constexpr int HINT_ROW = 1;
constexpr int HINT_LEGEND_ROW = 22;

// The screen column (1-80) of the first of the five cells between board column 1-7's bars.
constexpr int firstCellColumn(int column) { return GRID_COLUMN + 1 + 6 * (column - 1); }

// Writes the text from (column, row) on and puts the cursor back where the prompt left it.
void writeAside(int column, int row, std::string_view text) {
    const int cursorAtColumn = cursorColumn();
    const int cursorAtRow = cursorRow();
    moveCursor(column, row);
    writeText(text);
    moveCursor(cursorAtColumn, cursorAtRow);
}

void writeGridLine(int screenRow, std::string_view text) {
    moveCursor(GRID_COLUMN, screenRow);
    writeText(text);
    endLine();
}

// One board row as digits: "║  0  ║  1  ║ ... ║  0  ║".
void writeCellLine(int screenRow, const Board& board, int boardRow) {
    moveCursor(GRID_COLUMN, screenRow);
    writeText(CELL_LEFT);
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        if (column > 1) writeText(CELL_BETWEEN);
        writeNumber(board[cellIndex(column, boardRow)]);
    }
    writeText(CELL_RIGHT);
    endLine();
}

void showEnglishStatus(const GameState& state) {
    writeText(inLanguage(ROUND_LABEL, Language::English));
    writeNumber(state.moveNumber);
    endLine();
    writeText(inLanguage(TURN_LABEL, Language::English));
    writeText(state.nameOnMove.view());
    endLine();
}

void showGermanStatus(const GameState& state) {
    moveCursor(GERMAN_ROUND_COLUMN, GERMAN_ROUND_ROW);
    writeText(inLanguage(ROUND_LABEL, Language::German));
    writeNumber(state.moveNumber);
    endLine();
    moveCursor(GERMAN_TURN_COLUMN, GERMAN_TURN_ROW);
    writeText(inLanguage(TURN_LABEL, Language::German));
    writeText(state.nameOnMove.view());
    writeText(GERMAN_TURN_END);
}

// In the frame that shows the text screen: each column's five cells between its bars, from
// the grid's top row down to its number below the grid.
constexpr ColumnAreas gridColumnAreas() {
    ColumnAreas areas{};
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        const int firstCell = firstCellColumn(column);
        areas[column - 1] = {(firstCell - 1) * CELL_WIDTH, TEXT_TOP + (GRID_TOP_ROW - 1) * CELL_HEIGHT,
                             (firstCell + 4) * CELL_WIDTH - 1, TEXT_TOP + (GRID_BOTTOM_ROW + 1) * CELL_HEIGHT - 1};
    }
    return areas;
}
constexpr ColumnAreas GRID_COLUMN_AREAS = gridColumnAreas();

}  // namespace

void TextBoardView::openBoard() {}

void TextBoardView::drawBoard(const GameState& state) {
    clearScreen();
    for (int boardRow = BOARD_ROWS; boardRow >= 1; --boardRow) {
        const int screenRow = GRID_TOP_ROW + 2 * (BOARD_ROWS - boardRow);
        writeGridLine(screenRow, GRID_SPACER);
        writeCellLine(screenRow + 1, state.board, boardRow);
    }
    writeGridLine(GRID_BOTTOM_ROW, GRID_BOTTOM);
    writeGridLine(GRID_BOTTOM_ROW + 1, COLUMN_NUMBERS);
}

// The player's number picks a colour in the graphics edition; the text edition has none.
void TextBoardView::showStatus(const GameState& state, Language language, std::uint8_t) {
    if (language == Language::German)
        showGermanStatus(state);
    else
        showEnglishStatus(state);
}

void TextBoardView::showMoveError(MoveError error, Language language) {
    writeText(moveErrorMessage(error, language));
    endLine();
    readKey();
}

void TextBoardView::announceDraw(Language language) {
    clearScreen();
    writeText(inLanguage(DRAW_MESSAGE, language));
    endLine();
    readKey();
}

void TextBoardView::closeBoard() {}

// Below the status lines and any message, at the left.
void TextBoardView::showWatching(Language language) {
    moveCursor(1, 20);
    writeText(inLanguage(WATCHING_LINE, language));
    endLine();
}

const ColumnAreas* TextBoardView::columnAreas() const { return &GRID_COLUMN_AREAS; }

void TextBoardView::showHint(const Hint& hint, Language language) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        writeAside(firstCellColumn(column), HINT_ROW, hintMark(hint[column - 1], language).view());
    writeAside(1, HINT_LEGEND_ROW, inLanguage(HINT_LEGEND, language));
}

void TextBoardView::showHintWorking(Language language) { writeAside(1, HINT_LEGEND_ROW, inLanguage(HINT_THINKING, language)); }
