// Games as move strings: the columns of a game's coins in order, one digit 1-7 a coin
// ("4453": columns 4, 4, 5 and 3), read into the position they lead to, and written from the
// columns a game played. A string is a game's whole record, to share it or start from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/fixed_string.h"
#include "rules/game_state.h"

// The most coins a string may put on the board to start from: one cell stays free, so that
// the game goes on.
inline constexpr int MOST_STARTING_COINS = BOARD_CELLS - 1;

// A whole game's columns, one digit '1'-'7' a coin, as a game records them.
using MoveString = FixedString<BOARD_CELLS>;

// Why a string is no position to start from.
enum class MovesProblem : std::uint8_t { None, Empty, NotAColumn, ColumnFull, AlreadyWon, TooManyCoins };

// The position a string leads to, or what is wrong with it and where.
struct MovesPosition {
    MovesProblem problem = MovesProblem::None;
    int at = 0;  // the refused character, counted from 0
    Board board{};
    std::uint8_t moveNumber = 1;  // the move to come: one more than the coins on the board
    Cell playerOnMove = 1;        // by the game's own turn order
};

// Reads the string coin by coin with the game's rules, stopping at the first fault: a
// character other than the digits 1-7, a coin into a full column, a coin that completes a
// line of four (the game would have ended there), or a coin beyond MOST_STARTING_COINS. An
// empty string gives no position either.
MovesPosition positionOfMoves(std::string_view moves);

// Adds a coin in column 1-7 to a game's record.
void recordMove(MoveString& moves, int column);
