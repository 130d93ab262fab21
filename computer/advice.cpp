// The hint from the solver's values. A value tells when the game ends under perfect play
// (solver.h); the verdict counts that in the mover's own coins, as a player counts.
#include "computer/advice.h"

#include "computer/solver.h"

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
        if (canPlay(position, column)) hint[column] = verdictOfMove(valueOfMove(position, column), position.coins);
    return hint;
}
