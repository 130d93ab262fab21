// Perfect's repertoire, the positions the opening book holds: every position where the
// computer is on the move after its own book columns and any moves of the human's, layer by
// layer (a layer: the positions of one number of coins; even numbers when the computer is
// player 1, odd when it is player 2), each position once together with its mirror image.
// The book's generator and the book itself build the layers with these functions, so that
// the book needs no keys: the n-th open position of a layer, in the order of their keys,
// takes the n-th columns of the layer.
#pragma once

#include <cstdint>
#include <span>

#include "computer/bitboard.h"

// A position of a layer in one word: its key (symmetricKeyOf) above, and below it the
// columns the computer plays there, bit c for column c (0-6) of the key's side. Sorted words
// are sorted by key.
using BookEntry = std::uint64_t;

inline constexpr int BOOK_COLUMN_BITS = BOARD_COLUMNS;

constexpr BookEntry bookEntry(BitSet key, unsigned columns) { return key << BOOK_COLUMN_BITS | columns; }
constexpr BitSet keyOfEntry(BookEntry entry) { return entry >> BOOK_COLUMN_BITS; }
constexpr unsigned columnsOfEntry(BookEntry entry) {
    return static_cast<unsigned>(entry) & ((1u << BOOK_COLUMN_BITS) - 1);
}

// The same columns counted from the other side.
constexpr unsigned mirroredColumns(unsigned columns) {
    unsigned mirror = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        if ((columns >> column & 1u) != 0) mirror |= 1u << (BOARD_COLUMNS - 1 - column);
    return mirror;
}

// The column of a position of the computer's that is decided at once because only one of
// its moves does not hand the human a win at once; -1 when there are more. (Positions that
// the computer wins at once, or cannot save, are in no layer.)
int forcedColumn(const BitBoard& position);

// Where a layer is built: `into` has room for its positions, `seen` is scratch room, of a
// power-of-two size at least twice `into`'s, for finding the positions already there.
struct LayerBuilder {
    std::span<BookEntry> into;
    std::span<std::uint32_t> seen;
    std::size_t count = 0;
    bool failed = false;  // no room in `into` or `seen`, or a shallower layer named a full column
};

void startLayer(LayerBuilder& builder);
// Adds a position where the computer is on the move, unless the layer holds it already (or
// its mirror image). The layer of the empty board holds the empty board alone.
void addPosition(LayerBuilder& builder, const BitBoard& position);
// Adds every position that a move of the human's leads to from `position` (the computer
// having moved, or the empty board when the human begins), unless that move ends the game or
// leaves the computer a position decided otherwise than by a forced column.
void addHumanMoves(LayerBuilder& builder, const BitBoard& position);
// Adds what the columns of every entry of the layer two coins shallower lead to.
void addLayerBelow(LayerBuilder& builder, std::span<const BookEntry> shallower);
// Sorts the layer by key and fills in the forced positions' columns; the open positions'
// columns stay 0. Its positions, or none when the builder failed.
std::span<BookEntry> finishLayer(LayerBuilder& builder);
