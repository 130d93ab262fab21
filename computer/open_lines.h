// An estimate of a position from the lines of four that are still open: a rough judge of
// who stands better, for the good level's look-ahead and the solver's order of moves.
#pragma once

#include "computer/bitboard.h"

// Above 0 when the player on the move has more and fuller open lines than the opponent.
int estimate(const BitBoard& position);
