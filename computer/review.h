// Where a game turned: for each player, the first coin that made their side's value under
// perfect play worse, and the columns that would have kept it.
#pragma once

#include <string_view>

#include "computer/verdict.h"

// The review of a game given as its move string (rules/move_string.h), a finished game or
// one still going: its coins are read up to the one that completes a line or fills the
// board, or up to the first character that is no column it can take. Allocates nothing.
GameReview reviewGame(std::string_view moves);
