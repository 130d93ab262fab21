// One game, from the names to the replay prompt.
#pragma once

#include "flow/edition.h"
#include "flow/language.h"
#include "rules/game_state.h"

// Returns when the players answer the replay prompt with yes; every other end of the
// game goes through the farewell. An edition without a board view returns at once.
void playGame(GameState& state, Language language, const Edition& edition);
