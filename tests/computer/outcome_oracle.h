// An oracle for the practice mode's verdicts that shares nothing with the computer: a plain
// negamax over every continuation on the game's own board, nothing pruned, each position's
// outcome remembered once found. An outcome is who wins and with which coin of the game, so
// that a verdict can be counted from it without the solver's scale of values.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "tests/computer/reference_play.h"

// The end of a game under perfect play, for the player on the move: a win or a loss with the
// endCoin-th coin on the board (1-35), or a draw.
struct PerfectEnd {
    int sign;     // 1 the mover wins, -1 the mover loses, 0 a draw
    int endCoin;  // the coin that completes the line; 0 for a draw
};

// The mover prefers a win, the sooner the better, then a draw, then a loss, the later the
// better.
inline int preference(const PerfectEnd& end) { return end.sign == 0 ? 0 : end.sign * (100 - end.endCoin); }

class OutcomeOracle {
public:
    // The end for the player on the move on a board without a line.
    PerfectEnd endOf(Board board) { return search(board, coinsOn(board)); }

    // The end for the player on the move after their coin into column 1-7, not full.
    PerfectEnd endAfter(Board board, int column) {
        const int coins = coinsOn(board);
        const Cell player = playerToMove(board);
        dropCoin(board, column, player);
        if (ownsLine(board, player)) return {1, coins + 1};
        if (coins + 1 == BOARD_CELLS) return {0, 0};
        const PerfectEnd reply = search(board, coins + 1);
        return {-reply.sign, reply.endCoin};
    }

private:
    // Every cell in base 3: a board's own key.
    static std::uint64_t keyOf(const Board& board) {
        std::uint64_t key = 0;
        for (Cell cell : board) key = key * 3 + cell;
        return key;
    }

    PerfectEnd search(Board& board, int coins) {
        const std::uint64_t key = keyOf(board);
        if (const auto known = memory.find(key); known != memory.end()) return known->second;
        const Cell player = playerToMove(board);
        PerfectEnd best{-2, 0};
        for (int column = 1; column <= BOARD_COLUMNS; ++column) {
            if (isColumnFull(board, column)) continue;
            dropCoin(board, column, player);
            int row = BOARD_ROWS;
            while (board[cellIndex(column, row)] == 0) --row;
            PerfectEnd end{0, 0};
            if (ownsLine(board, player)) {
                end = {1, coins + 1};
            } else if (coins + 1 < BOARD_CELLS) {
                const PerfectEnd reply = search(board, coins + 1);
                end = {-reply.sign, reply.endCoin};
            }
            board[cellIndex(column, row)] = 0;
            if (best.sign == -2 || preference(end) > preference(best)) best = end;
        }
        memory.emplace(key, best);
        return best;
    }

    std::unordered_map<std::uint64_t, PerfectEnd> memory;
};
