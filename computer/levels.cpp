// How the levels play. Each first takes a win at once and otherwise never leaves the
// opponent one it could prevent, except easy, which only looks one move ahead for either side.
#include "computer/levels.h"

#include <bit>
#include <optional>

#include "computer/open_lines.h"
#include "computer/opening_book.h"
#include "computer/random.h"
#include "computer/solver.h"

namespace {

// The column of one of the cells, each as likely; `cells` holds at most one per column.
int anyColumnOf(BitSet cells) {
    int pick = randomBelow(std::popcount(cells));
    for (; pick > 0; --pick) cells &= cells - 1;
    return columnOfCell(cells & -cells);
}

constexpr int WIN = 10000;

// Negamax with alpha-beta `plies` moves deep; a win counts more the sooner it comes.
int lookAhead(const BitBoard& position, int plies, int alpha, int beta) {
    if (position.coins == BOARD_CELLS) return 0;
    if (canWinAtOnce(position)) return WIN - position.coins;
    const BitSet safe = safeCells(position);
    if (safe == 0) return -(WIN - position.coins - 1);
    if (plies == 0) return estimate(position);
    int best = -WIN;
    for (int column : CENTRE_FIRST) {
        const BitSet cell = safe & columnBits(column);
        if (cell == 0) continue;
        BitBoard next = position;
        playCell(next, cell);
        const int value = -lookAhead(next, plies - 1, -beta, -alpha);
        if (value > best) best = value;
        if (best > alpha) alpha = best;
        if (alpha >= beta) break;
    }
    return best;
}

// What the good and the perfect level do first: a win at once, the one column that does not
// lose at once, or any column when every move loses at once.
std::optional<int> obviousColumn(const BitBoard& position) {
    const BitSet playable = playableCells(position);
    if (const BitSet wins = ownWinningCells(position) & playable) return anyColumnOf(wins);
    const BitSet safe = safeCells(position);
    if (safe == 0) return anyColumnOf(playable);
    if ((safe & (safe - 1)) == 0) return columnOfCell(safe);
    return std::nullopt;
}

// One of the cells of the columns, each as likely.
int anyOfColumns(const BitBoard& position, unsigned columns) {
    BitSet cells = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        if ((columns >> column & 1u) != 0) cells |= cellOfColumn(position, column);
    return anyColumnOf(cells);
}

}  // namespace

const ComputerLevel* computerLevelNamed(std::string_view name) {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        if (level.name == name) return &level;
    return nullptr;
}

int easyColumn(const BitBoard& position) {
    const BitSet playable = playableCells(position);
    if (const BitSet wins = ownWinningCells(position) & playable) return anyColumnOf(wins);
    if (const BitSet blocks = opponentWinningCells(position) & playable) return anyColumnOf(blocks);
    return anyColumnOf(playable);
}

unsigned goodColumns(const BitBoard& position) {
    // The safe columns that the look-ahead rates best. A column that cannot beat the best so
    // far needs no exact value: the window starts just below it.
    const BitSet safe = safeCells(position);
    unsigned best = 0;
    int bestValue = -WIN - 1;
    for (int column : CENTRE_FIRST) {
        const BitSet cell = safe & columnBits(column);
        if (cell == 0) continue;
        BitBoard next = position;
        playCell(next, cell);
        const int value = -lookAhead(next, GOOD_PLIES - 1, -WIN - 1, -(bestValue - 1));
        if (value < bestValue) continue;
        if (value > bestValue) best = 0;
        best |= 1u << column;
        bestValue = value;
    }
    return best;
}

int goodColumn(const BitBoard& position) {
    if (const std::optional<int> column = obviousColumn(position)) return *column;
    return anyOfColumns(position, goodColumns(position));
}

int perfectColumn(const BitBoard& position) {
    if (const std::optional<int> column = obviousColumn(position)) return *column;
    // The book's columns all keep the value; one of them at random.
    if (const std::optional<unsigned> columns = bookColumns(position)) return anyOfColumns(position, *columns);
    return solveMove(position).column;
}
