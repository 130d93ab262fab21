// What the pages tell a screen reader about a game: the screen's own lines, the board from
// the game's state while the board is on the screen (each column's coins by player, from the
// bottom up), and each coin dropped since the last description, the computer's too. The
// game itself knows nothing of it: the edition's board view is watched from outside.
#pragma once

#include "flow/edition.h"
#include "platform/web/screen_description.h"
#include "rules/game_state.h"

// The edition to run: `edition` with its board view watched, `state` the game described.
// One game is read at a time.
Edition readGame(const GameState& state, Edition edition);

// The web host's describer of the screen (see ScreenDescriber).
void describeGame(const Prompt* prompt, ScreenDescription& description);
