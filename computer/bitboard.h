// The board as two bit sets, for the computer's search: the coins of the player on the move
// and all coins. Each column takes BOARD_ROWS bits, bottom first, and one spare bit above
// them, so that a line can be found with a few shifts and a move is a single addition.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

using BitSet = std::uint64_t;

inline constexpr int COLUMN_BITS = BOARD_ROWS + 1;

struct BitBoard {
    BitSet own = 0;    // the coins of the player on the move
    BitSet taken = 0;  // every coin on the board
    int coins = 0;
};

// The columns from the centre out, the order in which moves are tried: the centre columns
// belong to the most lines.
inline constexpr std::array<int, BOARD_COLUMNS> CENTRE_FIRST = {3, 2, 4, 1, 5, 0, 6};

// Column 0-6 from the left.
constexpr BitSet columnBits(int column) { return BitSet{(1u << BOARD_ROWS) - 1} << (column * COLUMN_BITS); }
constexpr BitSet topBit(int column) { return BitSet{1} << (BOARD_ROWS - 1 + column * COLUMN_BITS); }

constexpr BitSet bottomRow() {
    BitSet bits = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column) bits |= BitSet{1} << (column * COLUMN_BITS);
    return bits;
}
inline constexpr BitSet BOTTOM_ROW = bottomRow();
inline constexpr BitSet ALL_CELLS = BOTTOM_ROW * ((BitSet{1} << BOARD_ROWS) - 1);

// The player on the move is player 1 when the number of coins is even, as in the game.
BitBoard bitBoardOf(const Board& board);

// The lowest free cell of every column that is not full.
constexpr BitSet playableCells(const BitBoard& position) { return (position.taken + BOTTOM_ROW) & ALL_CELLS; }
constexpr bool canPlay(const BitBoard& position, int column) { return (position.taken & topBit(column)) == 0; }
constexpr BitSet cellOfColumn(const BitBoard& position, int column) {
    return playableCells(position) & columnBits(column);
}

// Drops a coin on `cell` (one of playableCells) for the player on the move; the other
// player is then on the move.
constexpr void playCell(BitBoard& position, BitSet cell) {
    position.own ^= position.taken;
    position.taken |= cell;
    ++position.coins;
}

// The empty cells that would complete a line of four of `coins`.
constexpr BitSet winningCells(BitSet coins, BitSet taken) {
    BitSet wins = (coins << 1) & (coins << 2) & (coins << 3);  // vertical: only downwards
    for (int step : {COLUMN_BITS, COLUMN_BITS - 1, COLUMN_BITS + 1}) {
        BitSet pair = (coins << step) & (coins << 2 * step);
        wins |= pair & (coins << 3 * step);
        wins |= pair & (coins >> step);
        pair = (coins >> step) & (coins >> 2 * step);
        wins |= pair & (coins << step);
        wins |= pair & (coins >> 3 * step);
    }
    return wins & (ALL_CELLS ^ taken);
}

// Whether `coins` hold four in a line.
constexpr bool holdsLine(BitSet coins) {
    for (int step : {1, COLUMN_BITS, COLUMN_BITS - 1, COLUMN_BITS + 1}) {
        const BitSet pair = coins & (coins >> step);
        if ((pair & (pair >> 2 * step)) != 0) return true;
    }
    return false;
}

constexpr BitSet ownWinningCells(const BitBoard& position) { return winningCells(position.own, position.taken); }
constexpr BitSet opponentWinningCells(const BitBoard& position) {
    return winningCells(position.own ^ position.taken, position.taken);
}
constexpr bool canWinAtOnce(const BitBoard& position) {
    return (ownWinningCells(position) & playableCells(position)) != 0;
}

// The playable cells after which the opponent cannot win at once: none when the opponent
// has two wins ready or one right above every cell it must block.
constexpr BitSet safeCells(const BitBoard& position) {
    BitSet playable = playableCells(position);
    const BitSet threats = opponentWinningCells(position);
    const BitSet forced = playable & threats;
    if (forced != 0) {
        if ((forced & (forced - 1)) != 0) return 0;
        playable = forced;
    }
    return playable & ~(threats >> 1);
}

// Every position has one key: the coins of the player on the move plus all coins plus the
// bottom row gives each column a distinct pattern.
constexpr BitSet keyOf(const BitBoard& position) { return position.own + position.taken + BOTTOM_ROW; }

// The columns in reverse order: a position and its mirror image have the same value.
constexpr BitSet mirrored(BitSet bits) {
    constexpr BitSet COLUMN = (BitSet{1} << COLUMN_BITS) - 1;
    BitSet mirror = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        mirror |= ((bits >> (column * COLUMN_BITS)) & COLUMN) << ((BOARD_COLUMNS - 1 - column) * COLUMN_BITS);
    return mirror;
}

// The same key for a position and its mirror image.
constexpr BitSet symmetricKeyOf(const BitBoard& position) {
    const BitSet key = keyOf(position);
    const BitSet mirror = mirrored(key);
    return key < mirror ? key : mirror;
}

// Whether a position is its own mirror image.
constexpr bool isSymmetric(const BitBoard& position) { return mirrored(keyOf(position)) == keyOf(position); }

// The position a key stands for, keyOf's inverse: in each column the key's highest bit stands
// just above the coins, and the bits below it are the mover's coins.
constexpr BitBoard positionOfKey(BitSet key) {
    BitBoard position;
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        const BitSet bits = (key >> (column * COLUMN_BITS)) & ((BitSet{1} << COLUMN_BITS) - 1);
        int height = BOARD_ROWS;
        while (height > 0 && (bits >> height & 1u) == 0) --height;
        const BitSet coins = (BitSet{1} << height) - 1;
        position.taken |= coins << (column * COLUMN_BITS);
        position.own |= (bits & coins) << (column * COLUMN_BITS);
        position.coins += height;
    }
    return position;
}

// The column 0-6 of a single cell.
constexpr int columnOfCell(BitSet cell) {
    int column = 0;
    while ((cell & columnBits(column)) == 0) ++column;
    return column;
}
