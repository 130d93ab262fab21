// Practice mode's steps in a game, and a game that starts from a move string: the hint and
// taking coins back at the move prompt, and the screen after the result that tells where the
// game turned. The move loop calls them; without practice mode and starting coins the game
// never meets them.
#pragma once

#include <span>
#include <string_view>

#include "flow/edition.h"
#include "flow/language.h"
#include "platform/choices.h"
#include "platform/text_console.h"
#include "rules/game_state.h"
#include "rules/move_string.h"

// The move prompt's own choices in practice mode, the hint and taking back: no place on the
// screen, a label for the pages' buttons.
inline constexpr std::size_t PRACTICE_CHOICES = 2;
std::span<const Choice, PRACTICE_CHOICES> practiceChoices(Language language);

// Puts the coins the run's first game starts from on the board as if they had been played,
// each recorded in `columns`, and draws the board with them. Called as every game begins: a
// hint of the game before is gone.
void placeStartingCoins(GameState& state, const Edition& edition, MoveString& columns);

// At the move prompt, once the status is shown: the hint again, where it was asked for the
// board as it stands, since a redrawn screen has lost it.
void showHintAgain(const GameState& state, Language language, const Edition& edition);

// A key of the move prompt in practice mode. `?` shows the hint; Backspace takes the last
// coin back (against the computer its reply with the player's coin before it), each taken out
// of `columns`: true, and the move loop offers the prompt of the board as it now stands. Every
// other key is the move loop's to judge: false, the hint taken off before a coin drops.
bool practise(GameState& state, Language language, const Edition& edition, MoveString& columns, Key key);

// After the result: the game as its move string and each player's first coin that made their
// side's prospects worse, until a key; meanwhile the game up to its last coin is offered to
// open again.
void showReview(const GameState& state, Language language, const Edition& edition, std::string_view columns);
