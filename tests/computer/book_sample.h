// Re-solving a random sample of the opening book's positions: the book's value of a position
// must be the solver's, and each column the book plays there must keep it, in the position as
// its key counts it and in its mirror image, as a game may meet either. The sample's seed is DROBBLETOP_BOOK_SEED when
// that is set, else a fresh one; it is printed, so that a failure can be replayed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "computer/opening_book.h"
#include "computer/solver.h"
#include "tests/rules/board_picture.h"

inline std::uint64_t bookSampleSeed() {
    static const std::uint64_t seed = [] {
        const char* given = std::getenv("DROBBLETOP_BOOK_SEED");
        const std::uint64_t chosen = given != nullptr ? std::strtoull(given, nullptr, 10)
                                                      : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
        std::printf("opening book sample: seed %llu (DROBBLETOP_BOOK_SEED=%llu replays it)\n",
                    static_cast<unsigned long long>(chosen), static_cast<unsigned long long>(chosen));
        return chosen;
    }();
    return seed;
}

// The coins of the book's layers from `fewest` to `most`.
inline std::vector<int> bookLayers(int fewest, int most) {
    std::vector<int> coins;
    for (int c = fewest; c <= most; ++c)
        if (bookPositions(c) > 0) coins.push_back(c);
    return coins;
}

// How many positions the sample takes from the layer of `coins`: few where each takes the
// solver long, and at the deepest layers enough to find one wrong position in ten.
inline int samplesOfLayer(int coins) {
    struct Share {
        int fromCoins;
        int samples;
    };
    constexpr Share SHARES[] = {{0, 1}, {4, 3}, {6, 6}, {8, 15}, {10, 40}, {12, 100}};
    int samples = 0;
    for (const Share& share : SHARES)
        if (coins >= share.fromCoins) samples = share.samples;
    return samples;
}

inline BitBoard mirrorImage(const BitBoard& position) {
    return {mirrored(position.own), mirrored(position.taken), position.coins};
}

inline std::string pictureOfPosition(const BitBoard& position) {
    Board board{};
    const BitSet first = position.coins % 2 == 0 ? position.own : position.own ^ position.taken;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        for (int row = 0; row < BOARD_ROWS; ++row) {
            const BitSet bit = BitSet{1} << (column * COLUMN_BITS + row);
            if ((position.taken & bit) != 0) board[cellIndex(column + 1, row + 1)] = (first & bit) != 0 ? 1 : 2;
        }
    return pictureOf(board);
}

inline void expectColumnsKeep(const BitBoard& position, int value) {
    EXPECT_EQ(bookValue(position), value) << "the book's value";
    const std::optional<unsigned> columns = bookColumns(position);
    ASSERT_TRUE(columns.has_value()) << "not in the book";
    ASSERT_NE(*columns, 0u);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if ((*columns >> column & 1u) == 0) continue;
        ASSERT_TRUE(canPlay(position, column)) << "column " << column + 1;
        EXPECT_EQ(valueOfMove(position, column), value) << "column " << column + 1 << " loses the value";
    }
}

inline void checkSampleOfLayer(int coins) {
    const std::uint64_t seed = bookSampleSeed();
    std::mt19937_64 dice(seed ^ static_cast<std::uint64_t>(coins));
    const int positions = bookPositions(coins);
    ASSERT_GT(positions, 0);
    for (int i = 0; i < samplesOfLayer(coins); ++i) {
        const int index = static_cast<int>(dice() % static_cast<std::uint64_t>(positions));
        const BitBoard position = bookPosition(coins, index).position;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", position " << index << " of " << coins
                                        << " coins:\n" << pictureOfPosition(position));
        const int value = solvePosition(position);
        expectColumnsKeep(position, value);
        if (isSymmetric(position)) continue;
        SCOPED_TRACE("its mirror image");
        expectColumnsKeep(mirrorImage(position), value);
    }
}
