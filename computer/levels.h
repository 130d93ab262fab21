// The computer's three levels of play and how each picks its column.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "computer/bitboard.h"
#include "rules/game_state.h"

enum class ComputerLevel : std::uint8_t { Easy, Good, Perfect };

inline constexpr ComputerLevel DEFAULT_LEVEL = ComputerLevel::Good;

// "easy", "good" or "perfect"; nothing for any other name.
std::optional<ComputerLevel> computerLevelNamed(std::string_view name);

// Each takes a position that holds no line and is not full, and returns a column 0-6 that
// is not full, for the player on the move.
// Easy: a win at once, else the block of the opponent's win at once, else any column.
int easyColumn(const BitBoard& position);
// Good: the best column by a search of GOOD_PLIES moves ahead with an estimate of the
// lines still open to each side; among equally good columns, any one.
int goodColumn(const BitBoard& position);
// Perfect: a column of the position's value under perfect play: any one of them where the
// opening book names them all, else the one the solver finds.
int perfectColumn(const BitBoard& position);

inline constexpr int GOOD_PLIES = 6;

// The move of the level on the game's board, as a column 1-7.
int computerColumn(ComputerLevel level, const Board& board);

// The same, as a function of the board alone, for the game flow.
using ColumnChooser = int (*)(const Board& board);
ColumnChooser columnChooserOf(ComputerLevel level);
