// A game the screen offers to open again, as its move string (the review of a game): the
// pages show a link to it below the picture while the program waits on that screen; the
// other hosts have no such place and leave it alone.
#pragma once

#include <string_view>

// Offers the game until the next offer; an empty string offers none.
void offerGame(std::string_view moves);
// The game on offer, or an empty string.
std::string_view offeredGame();
