// The exact value of a position under perfect play of both sides, by negamax with
// alpha-beta over bit boards, a transposition table and moves tried from the centre out.
#pragma once

#include "computer/bitboard.h"

// A position's value for the player on the move: 0 a draw; above 0 a win, the larger the
// sooner: (BOARD_CELLS + 2 - c) / 2 when the winning coin is the c-th on the board; below 0
// the loss, the negative of the opponent's win. Each side's coins fall on every other move,
// so the value tells exactly when the game ends.
inline constexpr int LARGEST_VALUE = (BOARD_CELLS + 1) / 2;

// The value of winning with the next coin when `coins` coins are on the board.
constexpr int valueOfWinAfter(int coins) { return (BOARD_CELLS + 1 - coins) / 2; }

// A position's value and a column (0-6) that keeps it.
struct SolvedMove {
    int value;
    int column;
};

// The value of a position that holds no line of four and is not full, and one of its best
// moves, found by the same search.
SolvedMove solveMove(const BitBoard& position);
int solvePosition(const BitBoard& position);

// The value for the player on the move of dropping a coin into the column (0-6, not full).
int valueOfMove(const BitBoard& position, int column);
// Whether that move's value is at least `value`: a single narrow search, much cheaper than
// the move's exact value when `value` is the position's own.
bool moveReaches(const BitBoard& position, int column, int value);
