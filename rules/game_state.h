// The state of one game: the board, the move counter, the players and their names.
#pragma once

#include <array>
#include <cstdint>

#include "rules/fixed_string.h"

inline constexpr int BOARD_COLUMNS = 7;
inline constexpr int BOARD_ROWS = 5;
inline constexpr int BOARD_CELLS = BOARD_COLUMNS * BOARD_ROWS;

// 0 empty, 1 a coin of player 1, 2 a coin of player 2.
using Cell = std::uint8_t;

// Column by column from the left, each column bottom row first:
// column c (1-7), row r (1-5) is index (c - 1) * 5 + (r - 1).
using Board = std::array<Cell, BOARD_CELLS>;

// The index of column 1-7, row 1-5 in the Board.
constexpr int cellIndex(int column, int row) { return (column - 1) * BOARD_ROWS + (row - 1); }

inline constexpr std::size_t NAME_CAPACITY = 255;
using PlayerName = FixedString<NAME_CAPACITY>;

struct GameState {
    Board board{};
    std::uint8_t moveNumber = 0;     // 0 after reset, 1 during the first move
    std::uint8_t winner = 0;         // 0 none, else the player found to own a line of four
    std::uint8_t currentPlayer = 0;  // the player under test, and the owner of the coin dropped
    std::array<PlayerName, 2> playerName{};  // [0] player 1, [1] player 2
    PlayerName nameOnMove{};
    std::array<std::uint8_t, 2> playerColour{};  // graphics edition: colours 1-9 of players 1 and 2
};
