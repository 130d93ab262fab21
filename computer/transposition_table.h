// What the search has learnt about positions: for each key one bound of its value, in a
// table of fixed size that lives for the whole run and is never cleared, since a bound
// belongs to the position alone and stays true.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "computer/bitboard.h"

struct ValueBound {
    int value;
    bool isLower;    // the value is at least this; otherwise at most this
    int bestColumn;  // 0-6, the move that gave the bound, tried first the next time
};

std::optional<ValueBound> lookUpBound(BitSet key);
void storeBound(BitSet key, ValueBound bound);
// Starts fetching the key's slot from memory, for a look-up soon after.
void prefetchBound(BitSet key);

// Forgets every bound: for the opening book's generator, whose book must come out the same
// whichever process solved what before. The game never forgets.
void clearTranspositionTable();

// The memory the table takes.
std::size_t transpositionTableBytes();
