// Playing on the game's own board with the game's own rules, for checking the computer
// against something that shares none of its code: random reachable positions, a plain
// minimax over the whole tree, and whole games between two levels.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "rules/lines.h"
#include "rules/moves.h"

inline int coinsOn(const Board& board) {
    int coins = 0;
    for (Cell cell : board) coins += cell != 0;
    return coins;
}

// The player whose coin comes next: player 1 on an even number of coins.
inline Cell playerToMove(const Board& board) { return coinsOn(board) % 2 == 0 ? 1 : 2; }

// The game's own table of lines, read directly: a whole GameState per test is too slow
// for a search over millions of positions.
inline bool ownsLine(const Board& board, Cell player) {
    for (const LineOfFour& line : LINES_OF_FOUR)
        if (board[line[0]] == player && board[line[1]] == player && board[line[2]] == player &&
            board[line[3]] == player)
            return true;
    return false;
}

// A position that a game can reach with `empty` cells left and no line on the board. One
// comes within a few hundred random games; when none comes in far more, the line table
// holds a line of fewer than four cells, and the test ends here instead of looping.
inline Board randomReachablePosition(std::mt19937& dice, int empty) {
    constexpr int MOST_GAMES = 100000;
    for (int game = 0; game < MOST_GAMES; ++game) {
        Board board{};
        bool lineFormed = false;
        for (int coins = 0; coins < BOARD_CELLS - empty && !lineFormed; ++coins) {
            int column = 0;
            do column = static_cast<int>(dice() % BOARD_COLUMNS) + 1;
            while (isColumnFull(board, column));
            const Cell player = playerToMove(board);
            dropCoin(board, column, player);
            lineFormed = ownsLine(board, player);
        }
        if (!lineFormed) return board;
    }
    std::fprintf(stderr, "%d random games with %d empty cells all formed a line: is the line table right?\n",
                 MOST_GAMES, empty);
    std::abort();
}

// The value for the player on the move as the computer counts it: a win with the c-th coin
// on the board is worth (BOARD_CELLS + 2 - c) / 2, a loss the negative, a draw 0. Plain
// minimax over every continuation, nothing pruned, nothing remembered.
inline int minimaxValue(Board& board) {
    const int coins = coinsOn(board);
    if (coins == BOARD_CELLS) return 0;
    const Cell player = playerToMove(board);
    int best = -BOARD_CELLS;
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        if (isColumnFull(board, column)) continue;
        dropCoin(board, column, player);
        int row = BOARD_ROWS;
        while (board[cellIndex(column, row)] == 0) --row;
        const int value = ownsLine(board, player) ? (BOARD_CELLS + 1 - coins) / 2 : -minimaxValue(board);
        board[cellIndex(column, row)] = 0;
        if (value > best) best = value;
    }
    return best;
}

// The value of each column for the player on the move; columns that are full are left out.
struct ColumnValues {
    std::array<bool, BOARD_COLUMNS> playable{};
    std::array<int, BOARD_COLUMNS> value{};
    int best = -BOARD_CELLS;
};

inline ColumnValues minimaxColumnValues(Board board) {
    ColumnValues values;
    const int coins = coinsOn(board);
    const Cell player = playerToMove(board);
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        if (isColumnFull(board, column)) continue;
        Board next = board;
        dropCoin(next, column, player);
        const int value = ownsLine(next, player) ? (BOARD_CELLS + 1 - coins) / 2 : -minimaxValue(next);
        values.playable[column - 1] = true;
        values.value[column - 1] = value;
        if (value > values.best) values.best = value;
    }
    return values;
}

// How a game ended, for player 1.
enum class Outcome : std::uint8_t { FirstWins, Draw, SecondWins, IllegalMove };

// Plays a whole game from the empty board, each side choosing a column 1-7 with its chooser.
template <class First, class Second>
Outcome playOut(First&& first, Second&& second) {
    Board board{};
    for (int coins = 0; coins < BOARD_CELLS; ++coins) {
        const Cell player = playerToMove(board);
        const int column = player == 1 ? first(board) : second(board);
        if (column < 1 || column > BOARD_COLUMNS || isColumnFull(board, column)) return Outcome::IllegalMove;
        dropCoin(board, column, player);
        if (ownsLine(board, player)) return player == 1 ? Outcome::FirstWins : Outcome::SecondWins;
    }
    return Outcome::Draw;
}
