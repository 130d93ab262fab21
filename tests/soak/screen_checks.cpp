// The checks of what the players see.
#include "tests/soak/screen_checks.h"

#include <array>
#include <cstdint>
#include <string>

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

// The grid's twelve rows from column 17, screen rows 2 to 13: spacer and cell rows
// alternating from board row 5 down, the bottom edge, the column numbers.
std::array<std::string, 12> expectedGrid(const Board& board) {
    std::array<std::string, 12> rows;
    std::string spacer(1, VERTICAL), bottom(1, BOTTOM_LEFT);
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        spacer += std::string(5, ' ') + VERTICAL;
        bottom += std::string(5, HORIZONTAL) + (column < BOARD_COLUMNS ? T_UP : BOTTOM_RIGHT);
    }
    for (int boardRow = BOARD_ROWS; boardRow >= 1; --boardRow) {
        std::string cells(1, VERTICAL);
        for (int column = 1; column <= BOARD_COLUMNS; ++column)
            cells += std::string("  ") + static_cast<char>('0' + board[cellIndex(column, boardRow)]) + "  " + VERTICAL;
        const std::size_t at = 2 * static_cast<std::size_t>(BOARD_ROWS - boardRow);
        rows[at] = spacer;
        rows[at + 1] = cells;
    }
    rows[10] = bottom;
    rows[11] = "   1     2     3     4     5     6     7";
    return rows;
}

const char* checkTextGrid(const GameState& state, const TextScreen& screen) {
    const std::array<std::string, 12> rows = expectedGrid(state.board);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            if (cellAt(screen, GRID_COLUMN + static_cast<int>(j), 2 + static_cast<int>(i)).character !=
                static_cast<std::uint8_t>(rows[i][j]))
                return "the text grid does not show the board";
    return nullptr;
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

}  // namespace

const char* checkScreens(const GameState& state, EditionKind edition, ShownScreens shown) {
    // "q" leaves the move loop for the farewell with the state as it was.
    if (edition == EditionKind::Text)
        return inMoveLoop(state) && !showsFarewell(*shown.text) ? checkTextGrid(state, *shown.text) : nullptr;
    // The graphics device is open only in the move loop and at the draw banner.
    if (shown.graphics == nullptr) return nullptr;
    if (!inMoveLoop(state) && !(boardFull(state.board) && state.winner == 0))
        return "the graphics screen is open after the game ended";
    return checkGraphics(state, *shown.graphics);
}

ShownScreens shownScreens() { return {&textScreen(), graphicsIsOpen() ? &framebuffer() : nullptr}; }
