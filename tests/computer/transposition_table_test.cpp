// The transposition table: a bound comes back as it was stored, and only for its own key,
// also for keys that share its slot and more of its low bits.
#include "computer/transposition_table.h"

#include <gtest/gtest.h>

#include "computer/solver.h"

namespace {

constexpr BitSet SOME_KEY = 0x1234'5678'9abull;

std::uint64_t slots() { return transpositionTableBytes() / sizeof(std::uint64_t); }

TEST(TranspositionTable, givesBackEachBoundAsStored) {
    const ValueBound bounds[] = {{0, false, 0},  {LARGEST_VALUE, true, 6}, {-LARGEST_VALUE, false, 3},
                                 {-1, true, 1}, {7, false, 5},             {-12, true, 2}};
    clearTranspositionTable();
    for (const ValueBound& bound : bounds) {
        SCOPED_TRACE(testing::Message() << "value " << bound.value << (bound.isLower ? " lower" : " upper")
                                        << ", column " << bound.bestColumn);
        storeBound(SOME_KEY, bound);
        const std::optional<ValueBound> known = lookUpBound(SOME_KEY);
        ASSERT_TRUE(known.has_value());
        EXPECT_EQ(known->value, bound.value);
        EXPECT_EQ(known->isLower, bound.isLower);
        EXPECT_EQ(known->bestColumn, bound.bestColumn);
    }
}

TEST(TranspositionTable, knowsNothingOfAnotherKeyInTheSameSlot) {
    // Keys of the same slot: the first also shares the low 16 bits and differs above them.
    const BitSet others[] = {SOME_KEY + (BitSet{1} << 16) * slots(), SOME_KEY + slots()};
    for (const BitSet other : others) {
        SCOPED_TRACE(testing::Message() << "key " << std::hex << other);
        ASSERT_EQ(other % slots(), SOME_KEY % slots());
        clearTranspositionTable();
        storeBound(SOME_KEY, {4, true, 3});
        EXPECT_FALSE(lookUpBound(other).has_value());
        EXPECT_TRUE(lookUpBound(SOME_KEY).has_value());
    }
    EXPECT_EQ(others[0] & 0xffff, SOME_KEY & 0xffff);
}

TEST(TranspositionTable, knowsNothingAfterBeingCleared) {
    storeBound(SOME_KEY, {2, false, 4});
    clearTranspositionTable();
    EXPECT_FALSE(lookUpBound(SOME_KEY).has_value());
}

}  // namespace
