// Watching a running game from outside: at every wait for a key, the board must obey the
// rules (no gaps in a column, cells only 0, 1 or 2, coins = moveNumber - 1, a winner exactly
// where a player owns a line, the board full or not), and what changed since the last wait
// must be a new game or the moves since, each a coin of the player whose turn the move
// number gives (whatever the names): with two people one move, of the key just pressed;
// against the computer that move and the computer's reply, or the computer's first coin
// alone when it starts, the computer playing under its name and pausing once before each of
// its coins and once more after its winning coin, and never otherwise. The soak and the game
// fuzzers share these checks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text_screen.h"
#include "rules/game_state.h"

// What the checks know of the game they watch, and what they saw at the last wait.
struct GameWatch {
    Board board{};
    std::uint8_t moveNumber = 0;
    std::uint8_t computerPlayer = 0;  // the computer's side, 1 or 2; 0 when two people play
    std::size_t pauses = 0;           // the host's pauses up to the last wait
};

// The computer's name, at its prompt and on its turn.
inline constexpr const char* COMPUTER_PLAYER_NAME = "Computer";
// How long the computer is shown on the move before its coin drops (on the scripted host its
// thinking takes no time), and how long its winning coin stands before the result.
inline constexpr int COMPUTER_TURN_MILLISECONDS = 500;
inline constexpr int WINNING_COIN_MILLISECONDS = 1000;

// Whether four cells of the player stand in a straight line, found cell by cell and
// direction by direction, independently of the rules' table of lines.
bool ownsLineOfFour(const Board& board, Cell player);

// Null when all holds; otherwise what was broken. `lastKey` is the last key the console
// returned (a character, or the scan code of a key without one), `pauses` the host's pauses
// so far. Remembers the state for the next call.
const char* checkGame(const GameState& state, GameWatch& watch, std::uint8_t lastKey, std::size_t pauses);

// The same at a pause of `milliseconds`: the rules hold, and the pause is the computer's, on
// its turn before its coin or after its winning coin.
const char* checkPause(const GameState& state, const GameWatch& watch, int milliseconds);

// Whether the screen shows the farewell, in either language, on its first row: how every
// end of the program must look (a shared game's end from outside has its one line above it,
// on row 2).
bool showsFarewell(const TextScreen& screen, int row = 1);
