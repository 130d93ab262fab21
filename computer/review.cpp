// The review: each coin judged by the exact value of its move against that of its position,
// and only at a player's turning point every column's.
#include "computer/review.h"

#include "computer/advice.h"

namespace {

// The coin into `column`, of value `played`, lowers the value of `position`, which is `value`.
TurningPoint turningPoint(const BitBoard& position, int column, int value, int played) {
    TurningPoint point;
    point.found = true;
    point.round = static_cast<std::uint8_t>(position.coins + 1);
    point.column = static_cast<std::uint8_t>(column + 1);
    point.kept = verdictOfMove(value, position.coins);
    point.played = verdictOfMove(played, position.coins);
    for (int other = 0; other < BOARD_COLUMNS; ++other)
        if (canPlay(position, other) && exactValueOfMove(position, other) == value) point.keptColumns |= 1u << other;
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
            const int value = exactValue(position);
            const int played = exactValueOfMove(position, column);
            if (played < value) point = turningPoint(position, column, value, played);
        }
        const BitSet cell = cellOfColumn(position, column);
        const bool wins = (cell & ownWinningCells(position)) != 0;
        playCell(position, cell);
        if (wins || position.coins == BOARD_CELLS || (review[0].found && review[1].found)) break;
    }
    return review;
}
