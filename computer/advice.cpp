// The hint from exact values, the book's or the solver's. A value tells when the game ends
// under perfect play (solver.h); the verdict counts that in the mover's own coins, as a
// player counts.
#include "computer/advice.h"

#include <algorithm>
#include <optional>

#include "computer/opening_book.h"
#include "computer/solver.h"

namespace {

// The value of a position whose every move the book answers, or none. A position of the
// human's in a game against the perfect level is one: each of its moves leads into the
// perfect level's repertoire.
std::optional<int> valueOverBook(const BitBoard& position) {
    if (canWinAtOnce(position)) return valueOfWinAfter(position.coins);
    int best = -LARGEST_VALUE;
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        BitBoard next = position;
        playCell(next, cellOfColumn(next, column));
        const std::optional<int> value = next.coins == BOARD_CELLS ? 0 : bookValue(next);
        if (!value) return std::nullopt;
        best = std::max(best, -*value);
    }
    return best;
}

}  // namespace

int exactValue(const BitBoard& position) {
    if (const std::optional<int> value = bookValue(position)) return *value;
    if (const std::optional<int> value = valueOverBook(position)) return *value;
    return solvePosition(position);
}

int exactValueOfMove(const BitBoard& position, int column) {
    const BitSet cell = cellOfColumn(position, column);
    if ((cell & ownWinningCells(position)) != 0) return valueOfWinAfter(position.coins);
    BitBoard next = position;
    playCell(next, cell);
    return next.coins == BOARD_CELLS ? 0 : -exactValue(next);
}

Verdict verdictOfMove(int value, int coins) {
    // The win with the next coin is valueOfWinAfter(coins), and every two coins later one
    // less; the loss to the opponent's next coin is -valueOfWinAfter(coins + 1).
    if (value > 0) return {VerdictKind::Win, static_cast<std::uint8_t>(valueOfWinAfter(coins) + 1 - value)};
    if (value < 0) return {VerdictKind::Loss, static_cast<std::uint8_t>(valueOfWinAfter(coins + 1) + 1 + value)};
    return {VerdictKind::Draw, 0};
}

Hint hintFor(const BitBoard& position) {
    Hint hint{};
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        if (canPlay(position, column)) hint[column] = verdictOfMove(exactValueOfMove(position, column), position.coins);
    return hint;
}
