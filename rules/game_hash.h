// A hash of a game as it stands, for two devices that play one game to find out at once
// when theirs differ.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// FNV-1a over the board, the move number, the names and the colours.
std::uint64_t hashOfGame(const GameState& state);
