// The solver against a plain minimax over the whole tree, on random positions that a game
// can reach with few cells left: the same value, the same value for every column (and no
// more, as the narrow search asks it), and the solver's and the perfect level's move among
// the best.
#include "computer/solver.h"

#include <gtest/gtest.h>

#include "computer/levels.h"
#include "computer/random.h"
#include "tests/computer/reference_play.h"
#include "tests/rules/board_picture.h"

namespace {

constexpr int POSITIONS = 500;
constexpr int MOST_EMPTY_CELLS = 10;

TEST(Solver, agreesWithPlainMinimaxOnRandomReachablePositions) {
    std::mt19937 dice(20261225);
    seedComputer(7);
    for (int i = 0; i < POSITIONS; ++i) {
        const Board board = randomReachablePosition(dice, 1 + i % MOST_EMPTY_CELLS);
        SCOPED_TRACE(pictureOf(board));
        const ColumnValues expected = minimaxColumnValues(board);
        const BitBoard position = bitBoardOf(board);
        const SolvedMove solved = solveMove(position);
        ASSERT_EQ(solved.value, expected.best);
        ASSERT_TRUE(expected.playable[solved.column]);
        EXPECT_EQ(expected.value[solved.column], expected.best) << "the solver chose column " << solved.column + 1;
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            if (!expected.playable[column]) continue;
            EXPECT_EQ(valueOfMove(position, column), expected.value[column]) << "column " << column + 1;
            EXPECT_TRUE(moveReaches(position, column, expected.value[column])) << "column " << column + 1;
            EXPECT_FALSE(moveReaches(position, column, expected.value[column] + 1)) << "column " << column + 1;
        }
        const int chosen = perfectColumn(position);
        ASSERT_TRUE(expected.playable[chosen]);
        EXPECT_EQ(expected.value[chosen], expected.best) << "perfect chose column " << chosen + 1;
    }
}

// The value's scale at its ends: a win with the next coin, and a loss to the opponent's.
TEST(Solver, countsHowSoonTheGameIsDecided) {
    struct Case {
        const char* what;
        BoardPicture picture;
        int value;
    };
    const Case cases[] = {
        {"player 1 wins at once with the 7th coin",
         {".......", ".......", "1......", "1......", "1.222.."}, (BOARD_CELLS + 2 - 7) / 2},
        {"player 2 must lose: two wins ready for player 1",
         {".......", ".......", ".......", "..22..1", ".111..2"}, -(BOARD_CELLS + 2 - 9) / 2},
        {"the last cell, no line: a draw",
         {"112211.", "2211221", "1122112", "2211221", "1122112"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(solvePosition(bitBoardOf(boardFromPicture(c.picture))), c.value);
    }
}

}  // namespace
