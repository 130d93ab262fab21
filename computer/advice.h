// The practice mode's hint: for the player on the move, what each column gives under
// perfect play on both sides, from the solver's exact values.
#pragma once

#include "computer/bitboard.h"
#include "computer/verdict.h"

// The verdict of a move of value `value` (the solver's scale, solver.h) for its mover, with
// `coins` coins on the board before it.
Verdict verdictOfMove(int value, int coins);

// Every column's verdict in a position that holds no line and is not full. Allocates
// nothing; the solver's table keeps what it learns for the next hint.
Hint hintFor(const BitBoard& position);
