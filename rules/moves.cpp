// Moves: resetting a game, judging move keys, dropping coins, full columns and board, turn order.
#include "rules/moves.h"

#include <cmath>

namespace {

constexpr int TOP_ROW = BOARD_ROWS;

// Player 1 makes the odd moves, player 2 the even ones. As on the PC: the move number is
// halved as a real number and compared with its truncation; for every 8-bit number that is
// the plain even/odd test, and it stays written the PC's way.
std::uint8_t playerByParity(std::uint8_t moveNumber) {
    const double half = static_cast<double>(moveNumber) / 2.0;
    const double whole = std::trunc(half);
    return half == whole ? 2 : 1;
}

}  // namespace

void resetGame(GameState& state) {
    state.board.fill(0);
    state.moveNumber = 0;
    state.winner = 0;
    state.currentPlayer = 0;
}

bool isMoveKey(std::uint8_t key) { return key >= '1' && key <= '7'; }

bool isColumnFull(const Board& board, int column) {
    return board[cellIndex(column, TOP_ROW)] != 0;
}

void dropCoin(Board& board, int column, Cell player) {
    for (int row = 1; row <= BOARD_ROWS; ++row) {
        Cell& cell = board[cellIndex(column, row)];
        if (cell == 0) {
            cell = player;
            return;
        }
    }
}

bool isBoardFull(const Board& board) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        if (!isColumnFull(board, column)) return false;
    return true;
}

std::uint8_t playerOnMove(GameState& state) {
    const std::uint8_t player = playerByParity(state.moveNumber);
    state.nameOnMove = state.playerName[player - 1];
    return player;
}

// The coin belongs to the player on the move, found the same way as playerOnMove finds the
// name. Comparing the name on the move with player 1's name would give the same answer for
// two different names, but would hand every coin to player 1 when both players chose the
// same name.
Cell ownerOfName(const GameState& state) { return playerByParity(state.moveNumber); }

std::optional<MoveError> moveKeyError(const Board& board, std::uint8_t key) {
    if (!isMoveKey(key)) return MoveError::NotAColumn;
    if (isColumnFull(board, key - '0')) return MoveError::ColumnFull;
    return std::nullopt;
}

void dropCoinOfPlayerOnMove(GameState& state, int column) {
    state.currentPlayer = ownerOfName(state);
    dropCoin(state.board, column, state.currentPlayer);
}
