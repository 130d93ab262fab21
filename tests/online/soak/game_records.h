// What each device of the online soak writes of the games it played, and how the soak
// compares the two devices' lines: one line per game that ended in a win or a draw, with the
// names, the colours, the columns played in order, the result and the game's hash, so that two
// lines are equal exactly when both devices saw the same game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/game_state.h"

// The game as this device has seen it so far, wait by wait.
struct GameTracker {
    Board board{};
    std::string columns;  // digits 1-7, in the order the coins fell
    bool recorded = false;
    int games = 0;  // the games recorded
};

// Whether the game has ended in a win or a draw.
bool gameHasEnded(const GameState& state);

// At every wait for a key: notes the coins dropped since the last wait (a cleared board begins
// a new game) and returns the game's line once it has ended, once per game.
std::optional<std::string> trackGame(GameTracker& tracker, const GameState& state);

// Null when two devices' lines agree: each game that both recorded is the same on both, in
// the same order, and one device has at most one game more, the last: the other device may
// end on the news that this one left before it took the last coin, which arrived with that
// news.
const char* compareRecords(const std::vector<std::string>& first, const std::vector<std::string>& second);
