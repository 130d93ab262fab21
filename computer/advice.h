// The practice mode's hint: for the player on the move, what each column gives under
// perfect play on both sides, from exact values: the opening book's where it holds them,
// else the solver's.
#pragma once

#include "computer/bitboard.h"
#include "computer/verdict.h"

// The verdict of a move of value `value` (the solver's scale, solver.h) for its mover, with
// `coins` coins on the board before it.
Verdict verdictOfMove(int value, int coins);

// The exact value of a position that holds no line and is not full (solver.h's scale): the
// book's value of it, or the best of the book's values of the positions after its moves, or
// else the solver's. The solver takes seconds for a position of few coins; the book holds
// every such position that a game against the perfect level meets, from either side.
int exactValue(const BitBoard& position);
// The exact value for the player on the move of their coin into column 0-6, not full.
int exactValueOfMove(const BitBoard& position, int column);

// Every column's verdict in a position that holds no line and is not full. Allocates
// nothing; the solver's table keeps what it learns for the next hint.
Hint hintFor(const BitBoard& position);
