// Lines of four: the 50 straight lines of a 7 x 5 grid and the test whether a player owns one.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

inline constexpr int LINE_COUNT = 50;
using LineOfFour = std::array<std::uint8_t, 4>;  // cell indexes, in the order they are compared

// Falling diagonals, rising diagonals, horizontals (row 5 down to row 1), verticals.
extern const std::array<LineOfFour, LINE_COUNT> LINES_OF_FOUR;

// Sets winner to currentPlayer when that player owns a line of four; otherwise changes nothing.
void findLine(GameState& state);
