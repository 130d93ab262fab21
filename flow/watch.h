// A device that watches a game of two other devices: it reads no key for the game and shows
// each game as the players' record of it stands, after every coin, until they leave.
#pragma once

#include "flow/edition.h"
#include "flow/language.h"
#include "rules/game_state.h"

[[noreturn]] void watchGames(GameState& state, Language language, const Edition& edition);
