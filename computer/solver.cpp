// The solver: a null-window negamax narrowed down to the exact value. Only positions where
// the player on the move cannot win at once are searched; a move that hands the opponent a
// win at once is never tried, since its value is known.
#include "computer/solver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "computer/transposition_table.h"

namespace {

std::uint64_t searched = 0;

// The value when the opponent wins with the next coin.
constexpr int valueOfLossAfter(int coins) { return -valueOfWinAfter(coins + 1); }

// The cells to try, most promising first: those that leave the mover the most cells that
// would complete a line, and among equals the one nearer the centre.
struct OrderedCells {
    std::array<BitSet, BOARD_COLUMNS> cells;
    int count = 0;
};

// The column that was best the last time comes first.
OrderedCells orderCells(const BitBoard& position, BitSet candidates, int bestColumn) {
    constexpr int FIRST = 100;
    OrderedCells ordered;
    std::array<int, BOARD_COLUMNS> promise{};
    for (int column : CENTRE_FIRST) {
        const BitSet cell = candidates & columnBits(column);
        if (cell == 0) continue;
        const int score = column == bestColumn ? FIRST
                                               : std::popcount(winningCells(position.own | cell, position.taken | cell));
        int at = ordered.count++;
        for (; at > 0 && promise[at - 1] < score; --at) {
            ordered.cells[at] = ordered.cells[at - 1];
            promise[at] = promise[at - 1];
        }
        ordered.cells[at] = cell;
        promise[at] = score;
    }
    return ordered;
}

// The table's key of a position, and whether the position is the mirror image of what
// the key stands for, so that its columns are counted from the other side.
struct TableKey {
    BitSet key;
    bool mirror;
};

TableKey tableKeyOf(const BitBoard& position) {
    const BitSet key = keyOf(position);
    const BitSet mirror = mirrored(key);
    return mirror < key ? TableKey{mirror, true} : TableKey{key, false};
}

constexpr int seenFrom(const TableKey& key, int column) {
    return key.mirror ? BOARD_COLUMNS - 1 - column : column;
}

// The value if it lies in (alpha, beta); otherwise a bound on the side it falls out of,
// as tight as the search found, which saves probes in solvePosition.
int negamax(const BitBoard& position, int alpha, int beta) {
    ++searched;
    const BitSet safe = safeCells(position);
    if (safe == 0) return valueOfLossAfter(position.coins);
    // With two cells left and a safe move, neither side can win any more.
    if (position.coins >= BOARD_CELLS - 2) return 0;
    // The moves' slots are fetched together, while this position's own is looked at.
    for (BitSet cells = safe; cells != 0; cells &= cells - 1) {
        BitBoard next = position;
        playCell(next, cells & -cells);
        prefetchBound(tableKeyOf(next).key);
    }
    // The opponent cannot win with the next coin, nor the mover with this one.
    const int lowest = valueOfLossAfter(position.coins + 2);
    if (alpha < lowest && (alpha = lowest) >= beta) return alpha;
    const int highest = valueOfWinAfter(position.coins + 2);
    if (beta > highest && alpha >= (beta = highest)) return beta;
    const TableKey key = tableKeyOf(position);
    const std::optional<ValueBound> known = lookUpBound(key.key);
    if (known && known->isLower && known->value > alpha && (alpha = known->value) >= beta) return alpha;
    if (known && !known->isLower && known->value < beta && alpha >= (beta = known->value)) return beta;

    const OrderedCells ordered = orderCells(position, safe, known ? seenFrom(key, known->bestColumn) : -1);
    int best = lowest - 1;
    int bestColumn = 0;
    for (int i = 0; i < ordered.count; ++i) {
        BitBoard next = position;
        playCell(next, ordered.cells[i]);
        const int value = -negamax(next, -beta, -std::max(alpha, best));
        if (value <= best) continue;
        best = value;
        bestColumn = seenFrom(key, columnOfCell(ordered.cells[i]));
        if (best >= beta) {
            storeBound(key.key, {best, true, bestColumn});
            return best;
        }
    }
    storeBound(key.key, {best, false, bestColumn});
    return best;
}

}  // namespace

int solvePosition(const BitBoard& position) {
    if (canWinAtOnce(position)) return valueOfWinAfter(position.coins);
    if (position.coins >= BOARD_CELLS) return 0;
    int low = valueOfLossAfter(position.coins);
    int high = valueOfWinAfter(position.coins + 2);
    // Each probe asks whether the value lies above `middle`. Settling the sign first, by
    // probing 0 and then -1, answers the cheapest questions first: most positions of an
    // early game are draws or won late.
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (low < 0 && high > 0)
            middle = 0;
        else if (low < -1 && high == 0)
            middle = -1;
        const int value = negamax(position, middle, middle + 1);
        if (value <= middle)
            high = value;
        else
            low = value;
    }
    return low;
}

int valueOfMove(const BitBoard& position, int column) {
    const BitSet cell = cellOfColumn(position, column);
    if ((cell & ownWinningCells(position)) != 0) return valueOfWinAfter(position.coins);
    BitBoard next = position;
    playCell(next, cell);
    if (next.coins == BOARD_CELLS) return 0;
    return -solvePosition(next);
}

bool moveReaches(const BitBoard& position, int column, int value) {
    const BitSet cell = cellOfColumn(position, column);
    if ((cell & ownWinningCells(position)) != 0) return true;
    BitBoard next = position;
    playCell(next, cell);
    if (next.coins == BOARD_CELLS) return value <= 0;
    if (canWinAtOnce(next)) return -valueOfWinAfter(next.coins) >= value;
    return -negamax(next, -value, -value + 1) >= value;
}

std::uint64_t searchedPositions() { return searched; }
