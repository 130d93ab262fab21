// What perfect play on both sides makes of a move, counted in the mover's own coins: the
// practice mode's knowledge as plain data, for the hint, the review of a game and the texts
// that show them.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

enum class VerdictKind : std::uint8_t { Full, Win, Draw, Loss };

// A column's outcome for the player who drops the coin there. A win with the coins-th of
// their coins counted from this one (1: this coin wins); a loss after coins of their coins,
// this one counted (1: the opponent wins with the next coin). coins is 0 for a draw and for
// a full column.
struct Verdict {
    VerdictKind kind = VerdictKind::Full;
    std::uint8_t coins = 0;
    friend constexpr bool operator==(const Verdict&, const Verdict&) = default;
};

// The hint: the verdict of each column, column 1 first.
using Hint = std::array<Verdict, BOARD_COLUMNS>;

// The first coin of a player's that made their side's value under perfect play worse: a
// slower win, a draw or a loss thrown away where there was a win, a loss where there was a
// draw, a sooner loss where there was a later one.
struct TurningPoint {
    bool found = false;            // false: no coin of theirs made it worse
    std::uint8_t round = 0;        // the coin's move number, 1-35
    std::uint8_t column = 0;       // 1-7, the column they played
    Verdict kept;                  // what the position gave them before that coin
    Verdict played;                // what the coin they played gives them
    std::uint8_t keptColumns = 0;  // bit c - 1 for each column c that kept `kept`
};

// Each player's turning point, player 1 first.
using GameReview = std::array<TurningPoint, 2>;
