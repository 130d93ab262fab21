// The opening book: the perfect level's columns and the value of every position of its
// repertoire, the positions it can face from either side of the board in the first part of a
// game, where the solver would take longest. It is data in the tree (opening_book_data.h), computed once
// by the solver (book_generator.cpp); its layers are rebuilt from the columns when first
// needed, one by one.
#pragma once

#include <optional>

#include "computer/bitboard.h"

// The columns (bit c: column c, 0-6) the book plays in a position of its repertoire, none
// for any other position. Each keeps the position's value; in a position that is its own
// mirror image, the mirror images of the columns too.
std::optional<unsigned> bookColumns(const BitBoard& position);
// The value of a position of its repertoire (solver.h's scale), none for any other position
// and while the book has no values (book_values.h).
std::optional<int> bookValue(const BitBoard& position);

// For the tests and the benchmarks: the positions of `coins` coins the book holds (none
// beyond its deepest layers), and the n-th of them, as its key counts it, with its columns.
struct BookPosition {
    BitBoard position;
    unsigned columns;
};
int bookPositions(int coins);
BookPosition bookPosition(int coins, int index);
// Whether every layer of the book fits its columns' bits; one that does not is never used,
// nor any deeper layer of its side.
bool bookIsWhole();
