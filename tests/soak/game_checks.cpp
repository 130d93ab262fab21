// The checks of a running game.
#include "tests/soak/game_checks.h"

#include <array>
#include <string_view>

#include "frontend/front_door_texts.h"

namespace {

struct Direction {
    int columns, rows;
};
constexpr std::array<Direction, 4> DIRECTIONS = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool onBoard(int column, int row) {
    return column >= 1 && column <= BOARD_COLUMNS && row >= 1 && row <= BOARD_ROWS;
}

bool lineFrom(const Board& board, Cell player, int column, int row, Direction d) {
    for (int step = 0; step < 4; ++step) {
        const int c = column + step * d.columns, r = row + step * d.rows;
        if (!onBoard(c, r) || board[cellIndex(c, r)] != player) return false;
    }
    return true;
}

int coinsOn(const Board& board) {
    int coins = 0;
    for (Cell cell : board) coins += cell != 0;
    return coins;
}

const char* checkCells(const Board& board) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        bool emptyBelow = false;
        for (int row = 1; row <= BOARD_ROWS; ++row) {
            const Cell cell = board[cellIndex(column, row)];
            if (cell > 2) return "a cell holds neither 0, 1 nor 2";
            if (cell != 0 && emptyBelow) return "a column has a gap below a coin";
            emptyBelow = emptyBelow || cell == 0;
        }
    }
    return nullptr;
}

const char* checkCount(const GameState& state) {
    const int coins = coinsOn(state.board);
    if (state.moveNumber == 0 ? coins != 0 : coins != state.moveNumber - 1)
        return "the coins on the board are not moveNumber - 1";
    return nullptr;
}

// Player 2's line wins over player 1's (the second test overwrites the first). The coin that
// fills the board wins too when it completes a line, so no board with a line, full or not,
// is without its winner.
const char* checkWinner(const GameState& state) {
    const bool line1 = ownsLineOfFour(state.board, 1), line2 = ownsLineOfFour(state.board, 2);
    switch (state.winner) {
        case 0: return line1 || line2 ? "a line of four stands but no one won" : nullptr;
        case 1: return !line1 || line2 ? "player 1 won without being the only one with a line" : nullptr;
        case 2: return !line2 ? "player 2 won without a line" : nullptr;
        default: return "winner is neither 0, 1 nor 2";
    }
}

// The one cell that differs between two boards, or -1 when none or several do.
int onlyChangedCell(const Board& before, const Board& after) {
    int changed = -1;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (before[i] == after[i]) continue;
        if (changed >= 0) return -1;
        changed = i;
    }
    return changed;
}

bool isEmpty(const Board& board) { return coinsOn(board) == 0; }

// Since the last wait: nothing, a new game, the start of the move loop (move 1, no coin),
// or one coin of the player on the move in the column of the key pressed. A new game's
// first move can follow its set-up without a wait between them when the set-up's last key
// was the 0 of a key without a character, whose scan code then is the move key.
const char* checkChange(const GameState& state, GameWatch previous, std::uint8_t lastKey) {
    if (state.board == previous.board && state.moveNumber == previous.moveNumber) return nullptr;
    if (isEmpty(state.board) && state.moveNumber <= 1) return nullptr;
    if (previous.moveNumber == 0 && isEmpty(previous.board)) previous.moveNumber = 1;
    const int cell = onlyChangedCell(previous.board, state.board);
    if (state.moveNumber != previous.moveNumber + 1 || cell < 0 || previous.board[cell] != 0)
        return "the game changed other than by one move";
    if (lastKey < '1' || lastKey > '7' || cell / BOARD_ROWS + 1 != lastKey - '0')
        return "a coin landed in a column other than the key's";
    const Cell onMove = previous.moveNumber % 2 == 1 ? 1 : 2;
    if (state.board[cell] != onMove) return "a coin of the player not on the move was dropped";
    return nullptr;
}

}  // namespace

bool ownsLineOfFour(const Board& board, Cell player) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        for (int row = 1; row <= BOARD_ROWS; ++row)
            for (Direction d : DIRECTIONS)
                if (lineFrom(board, player, column, row, d)) return true;
    return false;
}

const char* checkGame(const GameState& state, GameWatch& watch, std::uint8_t lastKey) {
    const char* broken = checkCells(state.board);
    if (broken == nullptr) broken = checkCount(state);
    if (broken == nullptr) broken = checkWinner(state);
    if (broken == nullptr) broken = checkChange(state, watch, lastKey);
    watch = {state.board, state.moveNumber};
    return broken;
}

bool showsFarewell(const TextScreen& screen) {
    for (const std::string_view text : FAREWELL) {
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i)
            same = cellAt(screen, static_cast<int>(i) + 1, 1).character == static_cast<std::uint8_t>(text[i]);
        if (same) return true;
    }
    return false;
}
