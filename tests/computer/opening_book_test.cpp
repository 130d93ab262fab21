// The opening book: its layers, that it holds every position the perfect level can meet up
// to its deepest layers, its first coin, and a sample of its layers re-solved (the shallowest
// layers, whose positions take the solver seconds each, are sampled by
// opening_book_shallow.cpp, in `make test`).
#include "computer/opening_book.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "computer/levels.h"
#include "computer/random.h"
#include "tests/computer/book_sample.h"

namespace {

// The deepest layer of the side whose layers begin at `firstCoins`, after checking that
// every layer of that side down to it is there.
int deepestLayerFrom(int firstCoins) {
    int coins = firstCoins;
    while (coins + 2 < BOARD_CELLS && bookPositions(coins + 2) > 0) coins += 2;
    return coins;
}

TEST(OpeningBook, holdsEveryLayerOfBothSidesDownToItsDeepest) {
    ASSERT_TRUE(bookIsWhole()) << "a layer does not fit its columns";
    for (const int firstCoins : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "the computer as player " << firstCoins + 1);
        EXPECT_GT(bookPositions(firstCoins), 0);
        const int deepest = deepestLayerFrom(firstCoins);
        EXPECT_GE(deepest, 10);
        for (int coins = deepest + 2; coins < BOARD_CELLS; coins += 2) EXPECT_EQ(bookPositions(coins), 0) << coins;
    }
}

// Games of the perfect level against moves at random, from either side, up to the deepest
// layer of its side: each position where it has more than one column that does not lose at
// once is in the book.
TEST(OpeningBook, holdsEveryPositionThePerfectLevelMeets) {
    std::mt19937 dice(20270102);
    for (int game = 0; game < 400; ++game) {
        const int perfectMovesAt = game % 2;
        const int deepest = deepestLayerFrom(perfectMovesAt);
        seedComputer(static_cast<std::uint64_t>(game));
        BitBoard position;
        while (position.coins <= deepest) {
            int column = 0;
            if (position.coins % 2 == perfectMovesAt) {
                const BitSet safe = safeCells(position);
                if (!canWinAtOnce(position) && (safe & (safe - 1)) != 0) {
                    ASSERT_TRUE(bookColumns(position).has_value()) << "game " << game << ":\n" << pictureOfPosition(position);
                }
                column = perfectColumn(position);
            } else {
                do column = static_cast<int>(dice() % BOARD_COLUMNS);
                while (!canPlay(position, column));
            }
            const BitSet cell = cellOfColumn(position, column);
            const bool wins = (cell & ownWinningCells(position)) != 0;
            playCell(position, cell);
            if (wins) break;
        }
    }
}

// The empty board is a draw, and a first coin in an outer column loses: the book's first
// coin goes into columns 2 to 6, any of them.
TEST(OpeningBook, dropsTheFirstCoinIntoAnyOfColumnsTwoToSix) {
    ASSERT_EQ(bookColumns(BitBoard{}), 0b0111110u);
    std::set<int> chosen;
    for (int seed = 0; seed < 200; ++seed) {
        seedComputer(static_cast<std::uint64_t>(seed));
        chosen.insert(perfectColumn(BitBoard{}) + 1);
    }
    EXPECT_EQ(chosen, (std::set<int>{2, 3, 4, 5, 6}));
}

// The book keeps a position and its mirror image once, with the columns of one of them; in a
// position that is its own mirror image it offers the mirror image of each of those columns
// too, so that the perfect level varies there as well. A symmetric position whose column
// lies off the centre gets a second one so.
TEST(OpeningBook, offersTheMirrorImageOfEveryColumnInASymmetricPosition) {
    int widened = 0;
    for (const int coins : bookLayers(0, BOARD_CELLS))
        for (int i = 0; i < bookPositions(coins); ++i) {
            const BookPosition kept = bookPosition(coins, i);
            if (!isSymmetric(kept.position)) continue;
            SCOPED_TRACE(pictureOfPosition(kept.position));
            const std::optional<unsigned> columns = bookColumns(kept.position);
            ASSERT_TRUE(columns.has_value());
            EXPECT_EQ(*columns & kept.columns, kept.columns);
            for (int column = 0; column < BOARD_COLUMNS; ++column)
                if ((*columns >> column & 1u) != 0) {
                    EXPECT_NE(*columns >> (BOARD_COLUMNS - 1 - column) & 1u, 0u) << "column " << column + 1;
                }
            widened += *columns != kept.columns;
        }
    EXPECT_GT(widened, 0) << "no symmetric position keeps a column off the centre alone";
}

// A position the perfect level never lets a game reach, and one deeper than the book.
TEST(OpeningBook, knowsNothingOutsideThePerfectLevelsRepertoire) {
    BitBoard outerFirst;
    for (const int column : {0, 3}) playCell(outerFirst, cellOfColumn(outerFirst, column));
    EXPECT_FALSE(bookColumns(outerFirst).has_value());
    std::mt19937 dice(1);
    BitBoard deep;
    while (deep.coins < deepestLayerFrom(0) + 2) {
        const int column = static_cast<int>(dice() % BOARD_COLUMNS);
        if (canPlay(deep, column) && (cellOfColumn(deep, column) & ownWinningCells(deep)) == 0)
            playCell(deep, cellOfColumn(deep, column));
    }
    EXPECT_FALSE(bookColumns(deep).has_value());
}

class OpeningBookLayer : public testing::TestWithParam<int> {};

TEST_P(OpeningBookLayer, aSampleOfItsPositionsKeepsTheSolversValue) { checkSampleOfLayer(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Coins, OpeningBookLayer, testing::ValuesIn(bookLayers(4, BOARD_CELLS)),
                         testing::PrintToStringParamName());

}  // namespace
