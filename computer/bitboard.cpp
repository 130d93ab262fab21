// From the game's board to the computer's bit board.
#include "computer/bitboard.h"

// Visits the game's 1-based cells and sets one bit per coin, column 2, row 1 landing on bit 2 *
// COLUMN_BITS + 1.
BitBoard bitBoardOf(const Board& board) {
    BitBoard position;
    BitSet first = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        for (int row = 0; row < BOARD_ROWS; ++row) {
            const Cell cell = board[cellIndex(column + 1, row + 1)];
            if (cell == 0) continue;
            const BitSet bit = BitSet{1} << (column * COLUMN_BITS + row);
            position.taken |= bit;
            if (cell == 1) first |= bit;
            ++position.coins;
        }
    // After 3 coins player 2 moves, and removing player 1's bits leaves theirs.
    position.own = position.coins % 2 == 0 ? first : position.taken ^ first;
    return position;
}
