// The values of the positions of the first moves, computed by the solver when the program
// was built, since those are the positions that take longest to solve.
#pragma once

#include <optional>

#include "computer/bitboard.h"

// The value of a position of at most bookDepth() coins that holds no line.
std::optional<int> bookValue(const BitBoard& position);
int bookDepth();
