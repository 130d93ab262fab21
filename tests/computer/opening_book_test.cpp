// The opening book against the solver and against itself: the columns it names for a
// position are exactly those whose moves keep the position's value, seen from either side
// of the board, down to its deepest positions, where the one column it names must keep the
// value the solver gives.
#include "computer/opening_book.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "computer/solver.h"
#include "tests/computer/reference_play.h"

namespace {

// Random play from the empty board to `coins` coins without a line on the board.
BitBoard randomBookPosition(std::mt19937& dice, int coins) {
    return bitBoardOf(randomReachablePosition(dice, BOARD_CELLS - coins));
}

// The value of each column's move, from the book's value of the position it leads to.
int valueOfMoveFromBook(const BitBoard& position, int column) {
    const BitSet cell = cellOfColumn(position, column);
    if ((cell & ownWinningCells(position)) != 0) return valueOfWinAfter(position.coins);
    BitBoard next = position;
    playCell(next, cell);
    const std::optional<BookMoves> book = bookMoves(next);
    EXPECT_TRUE(book.has_value());
    return book ? -book->value : 0;
}

TEST(openingBook, namesEveryColumnThatKeepsTheValueAboveItsDeepestPositions) {
    std::mt19937 dice(20261225);
    for (int i = 0; i < 400; ++i) {
        const BitBoard position = randomBookPosition(dice, i % bookDepth());
        SCOPED_TRACE(testing::Message() << "own " << std::hex << position.own << ", taken " << position.taken);
        const std::optional<BookMoves> book = bookMoves(position);
        ASSERT_TRUE(book.has_value());
        int best = -LARGEST_VALUE - 1;
        unsigned columns = 0;
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            if (!canPlay(position, column)) continue;
            const int value = valueOfMoveFromBook(position, column);
            if (value > best) best = value, columns = 0;
            if (value == best) columns |= 1u << column;
        }
        EXPECT_EQ(book->value, best);
        EXPECT_EQ(book->columns, columns);
    }
}

TEST(openingBook, namesAColumnThatKeepsTheSolversValueInItsDeepestPositions) {
    std::mt19937 dice(7);
    for (int i = 0; i < 3; ++i) {
        const BitBoard position = randomBookPosition(dice, bookDepth());
        SCOPED_TRACE(testing::Message() << "own " << std::hex << position.own << ", taken " << position.taken);
        const std::optional<BookMoves> book = bookMoves(position);
        ASSERT_TRUE(book.has_value());
        ASSERT_EQ(std::popcount(book->columns), 1);
        const int column = std::countr_zero(book->columns);
        ASSERT_TRUE(canPlay(position, column));
        EXPECT_EQ(valueOfMove(position, column), book->value);
        EXPECT_EQ(solvePosition(position), book->value);
    }
}

TEST(openingBook, knowsNothingDeeper) {
    std::mt19937 dice(1);
    EXPECT_FALSE(bookMoves(randomBookPosition(dice, bookDepth() + 1)).has_value());
}

}  // namespace
