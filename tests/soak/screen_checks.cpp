// The checks of what the players see.
#include "tests/soak/screen_checks.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/devices.h"
#include "tests/soak/game_checks.h"

namespace {

// Code page 850 box characters of the text grid.
constexpr char VERTICAL = '\xBA', BOTTOM_LEFT = '\xC8', HORIZONTAL = '\xCD', T_UP = '\xCA', BOTTOM_RIGHT = '\xBC';
constexpr int GRID_COLUMN = 17;

bool boardFull(const Board& board) {
    for (Cell cell : board)
        if (cell == 0) return false;
    return true;
}

bool inMoveLoop(const GameState& state) {
    return state.moveNumber >= 1 && state.winner == 0 && !boardFull(state.board);
}

// The grid's rows from column 17, screen rows 2 to 13: spacer and cell rows alternating
// from board row 5 down, the bottom edge, the column numbers. Built in place: the checks run
// at every wait, and a string built for each would cost more than the rest of the check.
constexpr int GRID_WIDTH = 1 + 6 * BOARD_COLUMNS;
using GridRow = std::array<char, GRID_WIDTH>;

// The left edge, then each column's five cells and its right edge.
constexpr GridRow gridRow(char left, char inside, char between, char right) {
    GridRow row{};
    row[0] = left;
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        for (int i = 1; i <= 5; ++i) row[6 * (column - 1) + i] = inside;
        row[6 * column] = column < BOARD_COLUMNS ? between : right;
    }
    return row;
}
constexpr GridRow SPACER_ROW = gridRow(VERTICAL, ' ', VERTICAL, VERTICAL);
constexpr GridRow BOTTOM_ROW = gridRow(BOTTOM_LEFT, HORIZONTAL, T_UP, BOTTOM_RIGHT);
constexpr std::string_view COLUMN_NUMBERS = "   1     2     3     4     5     6     7";

GridRow cellRow(const Board& board, int boardRow) {
    GridRow row = SPACER_ROW;
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        row[6 * (column - 1) + 3] = static_cast<char>('0' + board[cellIndex(column, boardRow)]);
    return row;
}

bool showsTextAt(const TextScreen& screen, int column, int row, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (cellAt(screen, column + static_cast<int>(i), row).character != static_cast<std::uint8_t>(text[i]))
            return false;
    return true;
}

bool showsGridRow(const TextScreen& screen, int screenRow, const GridRow& row) {
    return showsTextAt(screen, GRID_COLUMN, screenRow, std::string_view(row.data(), row.size()));
}

const char* checkTextGrid(const GameState& state, const TextScreen& screen) {
    bool shown = true;
    for (int boardRow = BOARD_ROWS; boardRow >= 1 && shown; --boardRow) {
        const int screenRow = 2 + 2 * (BOARD_ROWS - boardRow);
        shown = showsGridRow(screen, screenRow, SPACER_ROW) &&
                showsGridRow(screen, screenRow + 1, cellRow(state.board, boardRow));
    }
    shown = shown && showsGridRow(screen, 12, BOTTOM_ROW) && showsTextAt(screen, GRID_COLUMN, 13, COLUMN_NUMBERS);
    return shown ? nullptr : "the text grid does not show the board";
}

// A cell's coin is two rings around its centre; the rightmost pixel of the outer ring and
// the leftmost of the inner one lie clear of the monogram, the bars and the neighbours.
const char* checkCoinRings(const GameState& state, const Framebuffer& fb) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        for (int row = 1; row <= BOARD_ROWS; ++row) {
            const Cell cell = state.board[cellIndex(column, row)];
            const Colour expected = cell == 0 ? Colour{BLACK} : state.playerColour[cell - 1];
            const int x = 50 + 90 * (column - 1), y = 360 - 80 * (row - 1);
            if (fb.at(x + 39, y) != expected || fb.at(x - 35, y) != expected)
                return cell == 0 ? "the graphics board shows a coin in an empty cell"
                                 : "the graphics board does not show a coin in its owner's colour";
        }
    }
    return nullptr;
}

// The move number's label at (10, 430), at most seven glyphs: every pixel set is in the
// colour of the player on the move, found by the parity of the move number.
const char* checkStatusColour(const GameState& state, const Framebuffer& fb) {
    const Colour expected = state.playerColour[state.moveNumber % 2 == 1 ? 0 : 1];
    bool lit = false;
    for (int y = 430; y < 438; ++y) {
        for (int x = 10; x < 10 + 7 * 8; ++x) {
            const Colour pixel = fb.at(x, y);
            if (pixel != BLACK && pixel != expected) return "the status is not in the colour of the player on the move";
            lit = lit || pixel != BLACK;
        }
    }
    return lit ? nullptr : "the status shows no move number";
}

const char* checkGraphics(const GameState& state, const Framebuffer& fb) {
    if (const char* broken = checkCoinRings(state, fb)) return broken;
    // At the draw banner the status is that of the move before.
    return inMoveLoop(state) ? checkStatusColour(state, fb) : nullptr;
}

// Colours 1-9 of the table, two different ones; the computer's the first one free when it
// takes it: the first of all as player 1, the first that player 1 left as player 2.
constexpr Colour FIRST_COLOUR = 1, LAST_COLOUR = 9;
const char* checkColours(const GameState& state, std::uint8_t computerPlayer) {
    const Colour one = state.playerColour[0], two = state.playerColour[1];
    if (one < FIRST_COLOUR || one > LAST_COLOUR || two < FIRST_COLOUR || two > LAST_COLOUR || one == two)
        return "the players' colours are not two different ones of the table";
    if (computerPlayer == 0) return nullptr;
    const Colour expected = computerPlayer == 1 || one != FIRST_COLOUR ? FIRST_COLOUR : FIRST_COLOUR + 1;
    if (state.playerColour[computerPlayer - 1] != expected)
        return "the computer took another colour than the first one free";
    return nullptr;
}

// The turn line below the grid, on row 15: from column 1 in English, from column 20 in German.
bool showsComputersTurn(const TextScreen& screen) {
    return showsTextAt(screen, 1, 15, "Your turn Computer") || showsTextAt(screen, 20, 15, "Dein Zug Computer");
}

}  // namespace

const char* checkScreens(const GameState& state, EditionKind edition, std::uint8_t computerPlayer,
                         ShownScreens shown) {
    // "q" leaves the move loop for the farewell with the state as it was.
    if (edition == EditionKind::Text)
        return inMoveLoop(state) && !showsFarewell(*shown.text) ? checkTextGrid(state, *shown.text) : nullptr;
    // The colours are chosen before the names, and the move loop follows.
    if (state.moveNumber >= 1)
        if (const char* broken = checkColours(state, computerPlayer)) return broken;
    // The graphics device is open only in the move loop and at the draw banner.
    if (shown.graphics == nullptr) return nullptr;
    if (!inMoveLoop(state) && !(boardFull(state.board) && state.winner == 0))
        return "the graphics screen is open after the game ended";
    return checkGraphics(state, *shown.graphics);
}

// The text edition draws no board of a game already won, except with the computer's winning
// coin for its pause.
const char* checkScreensAtPause(const GameState& state, EditionKind edition, ShownScreens shown) {
    if (edition == EditionKind::Text) {
        if (const char* broken = checkTextGrid(state, *shown.text)) return broken;
        return state.winner != 0 || showsComputersTurn(*shown.text) ? nullptr : "the computer's turn does not name it";
    }
    if (shown.graphics == nullptr) return "the computer's move is not on the graphics screen";
    return checkGraphics(state, *shown.graphics);
}

ShownScreens shownScreens() { return {&textScreen(), graphicsIsOpen() ? &framebuffer() : nullptr}; }
