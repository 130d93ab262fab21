// The values and best columns of the positions of the first moves, computed by the solver
// when the program was built, since those are the positions that take longest to solve.
#pragma once

#include <optional>

#include "computer/bitboard.h"

struct BookMoves {
    int value;
    unsigned columns;  // bit c: column c (0-6) keeps the value
};

// What the book knows of a position of at most bookDepth() coins that holds no line. Below
// the deepest positions every column that keeps the value is named; for the deepest ones,
// the one the solver found.
std::optional<BookMoves> bookMoves(const BitBoard& position);
int bookDepth();
