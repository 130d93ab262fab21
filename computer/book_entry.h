// One position of the opening book in one 64-bit word: its key (symmetricKeyOf) above, then
// the columns that keep its value, then the value. Sorted words are sorted by key.
#pragma once

#include <cstdint>

#include "computer/solver.h"

using BookEntry = std::uint64_t;

inline constexpr int BOOK_VALUE_BITS = 6;
inline constexpr int BOOK_COLUMN_BITS = 7;
inline constexpr int BOOK_KEY_SHIFT = BOOK_VALUE_BITS + BOOK_COLUMN_BITS;

// `columns`: bit c for column c (0-6) of the key's own side, not of its mirror image.
constexpr BookEntry bookEntry(std::uint64_t key, int value, unsigned columns) {
    return key << BOOK_KEY_SHIFT | std::uint64_t{columns} << BOOK_VALUE_BITS |
           static_cast<std::uint64_t>(value + LARGEST_VALUE);
}
constexpr std::uint64_t keyOfEntry(BookEntry entry) { return entry >> BOOK_KEY_SHIFT; }
constexpr int valueOfEntry(BookEntry entry) {
    return static_cast<int>(entry & ((1u << BOOK_VALUE_BITS) - 1)) - LARGEST_VALUE;
}
constexpr unsigned columnsOfEntry(BookEntry entry) {
    return static_cast<unsigned>(entry >> BOOK_VALUE_BITS) & ((1u << BOOK_COLUMN_BITS) - 1);
}

// The same columns counted from the other side.
constexpr unsigned mirroredColumns(unsigned columns) {
    unsigned mirror = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        if ((columns >> column & 1u) != 0) mirror |= 1u << (BOARD_COLUMNS - 1 - column);
    return mirror;
}

static_assert(2 * LARGEST_VALUE < (1 << BOOK_VALUE_BITS));
static_assert(BOARD_COLUMNS <= BOOK_COLUMN_BITS);
static_assert(BOARD_COLUMNS * COLUMN_BITS + BOOK_KEY_SHIFT <= 64);
