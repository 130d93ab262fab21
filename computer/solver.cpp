// The solver: a null-window negamax narrowed down to the exact value. Only positions where
// the player on the move cannot win at once are searched; a move that hands the opponent a
// win at once is never tried, since its value is known.
#include "computer/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>

#include "computer/open_lines.h"
#include "computer/transposition_table.h"

namespace {

// The value when the opponent wins with the next coin.
constexpr int valueOfLossAfter(int coins) { return -valueOfWinAfter(coins + 1); }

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

// The moves to try, most promising first: those that leave the mover the most cells that
// would complete a line; among equals near the top of the tree, where each move's subtree
// is large and the estimate costs little beside it, the one with the better open lines;
// then the one nearer the centre. The column that was best the last time comes before all.
// Each comes with its position and that position's key.
struct Move {
    BitBoard next;
    TableKey key;
    int column;
};
struct OrderedMoves {
    std::array<Move, BOARD_COLUMNS> moves;
    int count = 0;
};

OrderedMoves orderMoves(const BitBoard& position, BitSet candidates, int bestColumn) {
    constexpr int FIRST = 1 << 20, PER_CELL = 1 << 12, ESTIMATED_BELOW = 13;
    OrderedMoves ordered;
    std::array<int, BOARD_COLUMNS> promise{};
    for (int column : CENTRE_FIRST) {
        const BitSet cell = candidates & columnBits(column);
        if (cell == 0) continue;
        Move move{position, {}, column};
        playCell(move.next, cell);
        move.key = tableKeyOf(move.next);
        // The moves' slots are fetched together, while the first of them is looked at.
        prefetchBound(move.key.key);
        int score = column == bestColumn ? FIRST : PER_CELL * std::popcount(winningCells(position.own | cell, move.next.taken));
        if (column != bestColumn && position.coins < ESTIMATED_BELOW) score -= estimate(move.next);
        int at = ordered.count++;
        for (; at > 0 && promise[at - 1] < score; --at) {
            ordered.moves[at] = ordered.moves[at - 1];
            promise[at] = promise[at - 1];
        }
        ordered.moves[at] = move;
        promise[at] = score;
    }
    return ordered;
}

constexpr BitSet rows(std::initializer_list<int> indices) {
    BitSet bits = 0;
    for (int row : indices) bits |= BOTTOM_ROW << row;
    return bits;
}
constexpr BitSet ODD_ROWS = rows({0, 2, 4});  // the 1st, 3rd and 5th row from the bottom
constexpr BitSet EVEN_ROWS = rows({1, 3});

// The highest value the player on the move can still reach, from what is left of the lines.
// A player without a line that the opponent has not yet spoilt can win no more. And when
// every column has an even number of empty cells, the opponent may answer each coin with one
// right on top of it: the mover then gets just the lower cell of each pair, and cannot win
// unless those cells complete a line; the opponent, getting the upper ones, wins if they do.
int highestReachable(const BitBoard& position, int highest) {
    const BitSet opponent = position.own ^ position.taken;
    if (!holdsLine(ALL_CELLS ^ opponent)) return std::min(highest, 0);
    if ((playableCells(position) & ODD_ROWS) != 0) return highest;
    const BitSet empty = ALL_CELLS ^ position.taken;
    if (holdsLine(position.own | (empty & EVEN_ROWS))) return highest;
    return std::min(highest, holdsLine(opponent | (empty & ODD_ROWS)) ? -1 : 0);
}

// The lowest value the player on the move can be held to, the other way round: an opponent
// without a line left can win no more; and when a single column has an odd number of empty
// cells, the mover may play there and then answer each coin right on top of it, getting that
// cell and the upper cell of each pair, and cannot lose unless the opponent's lower cells
// complete a line; the mover wins if its own cells do.
int lowestReachable(const BitBoard& position, int lowest) {
    if (!holdsLine(ALL_CELLS ^ position.own)) return std::max(lowest, 0);
    const BitSet first = playableCells(position) & ODD_ROWS;
    if (first == 0 || (first & (first - 1)) != 0) return lowest;
    const BitSet empty = ALL_CELLS ^ position.taken ^ first;
    if (holdsLine((position.own ^ position.taken) | (empty & EVEN_ROWS))) return lowest;
    return std::max(lowest, holdsLine(position.own | first | (empty & ODD_ROWS)) ? 1 : 0);
}

// The value if it lies in (alpha, beta); otherwise a bound on the side it falls out of,
// as tight as the search found, which saves probes in solveMove. `key` is the position's.
int negamax(const BitBoard& position, const TableKey& key, int alpha, int beta) {
    const BitSet safe = safeCells(position);
    if (safe == 0) return valueOfLossAfter(position.coins);
    // With two cells left and a safe move, neither side can win any more.
    if (position.coins >= BOARD_CELLS - 2) return 0;
    // The opponent cannot win with the next coin, nor the mover with this one.
    const int lowest = lowestReachable(position, valueOfLossAfter(position.coins + 2));
    if (alpha < lowest && (alpha = lowest) >= beta) return alpha;
    const int highest = highestReachable(position, valueOfWinAfter(position.coins + 2));
    if (beta > highest && alpha >= (beta = highest)) return beta;
    const std::optional<ValueBound> known = lookUpBound(key.key);
    if (known && known->isLower && known->value > alpha && (alpha = known->value) >= beta) return alpha;
    if (known && !known->isLower && known->value < beta && alpha >= (beta = known->value)) return beta;

    const OrderedMoves ordered = orderMoves(position, safe, known ? seenFrom(key, known->bestColumn) : -1);
    int best = lowest - 1;
    int bestColumn = 0;
    for (int i = 0; i < ordered.count; ++i) {
        const Move& move = ordered.moves[i];
        const int value = -negamax(move.next, move.key, -beta, -std::max(alpha, best));
        if (value <= best) continue;
        best = value;
        bestColumn = seenFrom(key, move.column);
        if (best >= beta) {
            storeBound(key.key, {best, true, bestColumn});
            return best;
        }
    }
    storeBound(key.key, {best, false, bestColumn});
    return best;
}

// One probe at the root: whether the value lies above `middle`, as negamax answers it, and
// when it does, the move that showed it. Every safe move is open to it, whatever the table
// knows of the position itself.
SolvedMove probeRoot(const BitBoard& position, int middle) {
    const TableKey key = tableKeyOf(position);
    const std::optional<ValueBound> known = lookUpBound(key.key);
    const OrderedMoves ordered = orderMoves(position, safeCells(position), known ? seenFrom(key, known->bestColumn) : -1);
    SolvedMove best{valueOfLossAfter(position.coins), ordered.moves[0].column};
    for (int i = 0; i < ordered.count; ++i) {
        const Move& move = ordered.moves[i];
        const int value = -negamax(move.next, move.key, -(middle + 1), -std::max(middle, best.value));
        if (value <= best.value) continue;
        best = {value, move.column};
        if (value > middle) break;
    }
    storeBound(key.key, {best.value, best.value > middle, seenFrom(key, best.column)});
    return best;
}

}  // namespace

SolvedMove solveMove(const BitBoard& position) {
    if (position.coins >= BOARD_CELLS) return {0, 0};
    const BitSet playable = playableCells(position);
    if (const BitSet wins = ownWinningCells(position) & playable)
        return {valueOfWinAfter(position.coins), columnOfCell(wins & -wins)};
    const BitSet safe = safeCells(position);
    if (safe == 0) return {valueOfLossAfter(position.coins), columnOfCell(playable & -playable)};
    if (position.coins >= BOARD_CELLS - 1) return {0, columnOfCell(playable)};
    int low = valueOfLossAfter(position.coins + 2);
    int high = valueOfWinAfter(position.coins + 2);
    int column = columnOfCell(safe & -safe);
    // Each probe asks whether the value lies above `middle`: first above 0, then, from the
    // sign out, whether the game ends a move later (a win) or sooner (a loss) than the
    // bounds so far. The slow positions to solve are those decided in the last few moves,
    // and a question far from the value is answered fast anyway. A probe that finds a move
    // above `middle` raises the value to what that move reaches, so the last such move keeps
    // the value found.
    while (low < high) {
        const int middle = low < 0 && high > 0 ? 0 : low >= 0 ? low : high - 1;
        const SolvedMove probe = probeRoot(position, middle);
        if (probe.value <= middle) {
            high = probe.value;
        } else {
            low = probe.value;
            column = probe.column;
        }
    }
    return {low, column};
}

int solvePosition(const BitBoard& position) { return solveMove(position).value; }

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
    if ((cell & ownWinningCells(position)) != 0) return valueOfWinAfter(position.coins) >= value;
    BitBoard next = position;
    playCell(next, cell);
    if (next.coins == BOARD_CELLS) return value <= 0;
    if (canWinAtOnce(next)) return valueOfLossAfter(position.coins) >= value;
    // The move reaches `value` when the opponent's value stays at or below -value.
    return negamax(next, tableKeyOf(next), -value, -value + 1) <= -value;
}
