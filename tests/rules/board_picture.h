// Boards drawn as pictures for the rules tests: five rows of seven characters, top row first.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/game_state.h"

// '.' an empty cell, '1' and '2' the players' coins; row 5 (the top) is the first string.
using BoardPicture = std::array<std::string_view, BOARD_ROWS>;

inline Board boardFromPicture(const BoardPicture& picture) {
    Board board{};
    for (int row = 1; row <= BOARD_ROWS; ++row) {
        const std::string_view line = picture[BOARD_ROWS - row];
        for (int column = 1; column <= BOARD_COLUMNS; ++column) {
            const char ch = line.at(column - 1);
            board[cellIndex(column, row)] = ch == '.' ? Cell{0} : static_cast<Cell>(ch - '0');
        }
    }
    return board;
}

// The board drawn the same way, one row per line, for failure messages.
inline std::string pictureOf(const Board& board) {
    std::string text;
    for (int row = BOARD_ROWS; row >= 1; --row) {
        for (int column = 1; column <= BOARD_COLUMNS; ++column) {
            const Cell cell = board[cellIndex(column, row)];
            text += cell == 0 ? '.' : static_cast<char>('0' + cell);
        }
        text += '\n';
    }
    return text;
}

// Writes the coins of one column from the bottom up, e.g. "121".
inline void fillColumn(Board& board, int column, std::string_view coinsFromBottom) {
    for (std::size_t i = 0; i < coinsFromBottom.size(); ++i)
        board[cellIndex(column, static_cast<int>(i) + 1)] =
            static_cast<Cell>(coinsFromBottom[i] - '0');
}
