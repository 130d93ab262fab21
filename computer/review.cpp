// The review: each coin's position solved once, its coin judged by one narrow search against
// that value, and only at a player's turning point every column's.
#include "computer/review.h"

#include "computer/advice.h"
#include "computer/solver.h"

namespace {

// The coin into `column` lowers the value of `position`, which is `value`.
TurningPoint turningPoint(const BitBoard& position, int column, int value) {
    TurningPoint point;
    point.found = true;
    point.round = static_cast<std::uint8_t>(position.coins + 1);
    point.column = static_cast<std::uint8_t>(column + 1);
    point.kept = verdictOfMove(value, position.coins);
    point.played = verdictOfMove(valueOfMove(position, column), position.coins);
    for (int other = 0; other < BOARD_COLUMNS; ++other)
        if (canPlay(position, other) && moveReaches(position, other, value)) point.keptColumns |= 1u << other;
    return point;
}

}  // namespace

GameReview reviewGame(std::string_view moves) {
    GameReview review{};
    BitBoard position;
    for (const char digit : moves) {
        const int column = digit - '1';
        if (column < 0 || column >= BOARD_COLUMNS || !canPlay(position, column)) break;
        TurningPoint& point = review[static_cast<std::size_t>(position.coins % 2)];
        if (!point.found) {
            const int value = solvePosition(position);
            if (!moveReaches(position, column, value)) point = turningPoint(position, column, value);
        }
        const BitSet cell = cellOfColumn(position, column);
        const bool wins = (cell & ownWinningCells(position)) != 0;
        playCell(position, cell);
        if (wins || position.coins == BOARD_CELLS || (review[0].found && review[1].found)) break;
    }
    return review;
}
