// Watching a running game from outside: at every wait for a key, the board must obey the
// rules (no gaps in a column, cells only 0, 1 or 2, coins = moveNumber - 1, a winner exactly
// where a player owns a line, the board full or not), and what changed since the last wait
// must be a new game or one move of the key just pressed, a coin of the player whose turn
// the move number gives (whatever the names). The soak and the game fuzzers share these checks.
#pragma once

#include <cstdint>

#include "platform/text_screen.h"
#include "rules/game_state.h"

struct GameWatch {
    Board board{};
    std::uint8_t moveNumber = 0;
};

// Whether four cells of the player stand in a straight line, found cell by cell and
// direction by direction, independently of the rules' table of lines.
bool ownsLineOfFour(const Board& board, Cell player);

// Null when all holds; otherwise what was broken. `lastKey` is the last key the console
// returned (a character, or the scan code of a key without one). Remembers the state for
// the next call.
const char* checkGame(const GameState& state, GameWatch& watch, std::uint8_t lastKey);

// Whether the screen shows the farewell, in either language, on its first row: how every
// end of the program must look.
bool showsFarewell(const TextScreen& screen);
