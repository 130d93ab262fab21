// The computer's bit boards against the game's own board: the same coins, a key that gives
// the position back, and mirror images.
#include "computer/bitboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/computer/reference_play.h"

namespace {

// The second argument runs from 1 to BOARD_CELLS and starts over, so the round trip is tried
// across the whole range of fill. The count of coins is compared as well, since positionOfKey has
// only the key to get it from.
TEST(BitBoard, aPositionComesBackFromItsKey) {
    std::mt19937 dice(5);
    for (int i = 0; i < 500; ++i) {
        const BitBoard position = bitBoardOf(randomReachablePosition(dice, 1 + i % BOARD_CELLS));
        const BitBoard back = positionOfKey(keyOf(position));
        EXPECT_EQ(back.own, position.own);
        EXPECT_EQ(back.taken, position.taken);
        EXPECT_EQ(back.coins, position.coins);
    }
}

TEST(BitBoard, aPositionAndItsMirrorImageShareTheirSymmetricKey) {
    struct Case {
        std::vector<int> columns;  // 0-6, played in turn
        bool symmetric;
    };
    // Equal shapes are not enough, as the owners must match too: {2, 4} mirrors to {4, 2}, which
    // fills the same two cells with the players swapped.
    const Case cases[] = {{{}, true}, {{3}, true}, {{3, 3, 3}, true}, {{2, 4}, false}, {{0, 6}, false},
                          {{1, 5, 5, 1}, false}, {{0}, false}};
    for (const Case& c : cases) {
        BitBoard position, mirror;
        for (const int column : c.columns) {
            playCell(position, cellOfColumn(position, column));
            // Column 1 becomes 5 and 3 stays 3; the cell is looked up on the mirror board itself,
            // whose column heights differ.
            playCell(mirror, cellOfColumn(mirror, BOARD_COLUMNS - 1 - column));
        }
        EXPECT_EQ(isSymmetric(position), c.symmetric) << testing::PrintToString(c.columns);
        EXPECT_EQ(symmetricKeyOf(position), symmetricKeyOf(mirror)) << testing::PrintToString(c.columns);
        // Mirroring works on the key directly, without going back to the position.
        EXPECT_EQ(mirrored(keyOf(position)), keyOf(mirror)) << testing::PrintToString(c.columns);
    }
}

}  // namespace
