// Unit tests of the key queue that every host fills and the game empties: oldest first, and
// when it is full the newest keys are the ones dropped, wherever the ring stands.
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t CAPACITY = 64;

KeyPress keyNumber(std::size_t n) { return {static_cast<std::uint8_t>(n), false}; }

std::vector<int> drain(KeyQueue& queue) {
    std::vector<int> codes;
    while (std::optional<KeyPress> key = queue.pop()) codes.push_back(key->code);
    return codes;
}

std::vector<int> numbers(std::size_t first, std::size_t count) {
    std::vector<int> codes;
    for (std::size_t n = first; n < first + count; ++n) codes.push_back(static_cast<int>(n));
    return codes;
}

// A burst of more keys than the queue holds keeps the first 64 in order, whether the ring
// starts at its beginning or has wrapped (the keys taken before moved its start).
TEST(KeyQueue, ABurstBeyondItsSizeKeepsTheFirstKeys) {
    for (std::size_t taken : {std::size_t{0}, std::size_t{1}, std::size_t{40}, CAPACITY - 1, CAPACITY + 5}) {
        SCOPED_TRACE(taken);
        KeyQueue queue;
        for (std::size_t n = 0; n < taken; ++n) {
            queue.push(keyNumber(200));
            ASSERT_TRUE(queue.pop());
        }
        for (std::size_t n = 0; n < CAPACITY + 10; ++n) queue.push(keyNumber(n));
        EXPECT_EQ(queue.size(), CAPACITY);
        EXPECT_EQ(drain(queue), numbers(0, CAPACITY));
        EXPECT_EQ(queue.size(), 0U);
    }
}

// Room that a read makes is taken by the next key, and only one.
TEST(KeyQueue, AFullQueueTakesOneKeyForEachKeyRead) {
    KeyQueue queue;
    for (std::size_t n = 0; n < CAPACITY; ++n) queue.push(keyNumber(n));
    EXPECT_EQ(queue.pop()->code, 0);
    queue.push(keyNumber(100));
    queue.push(keyNumber(101));
    std::vector<int> expected = numbers(1, CAPACITY - 1);
    expected.push_back(100);
    EXPECT_EQ(drain(queue), expected);
}

TEST(KeyQueue, ClearedItIsEmptyAndFillsAgain) {
    KeyQueue queue;
    for (std::size_t n = 0; n < 10; ++n) queue.push(keyNumber(n));
    queue.pop();
    queue.clear();
    EXPECT_EQ(queue.size(), 0U);
    EXPECT_FALSE(queue.pop());
    for (std::size_t n = 0; n < CAPACITY + 1; ++n) queue.push(keyNumber(n));
    EXPECT_EQ(drain(queue), numbers(0, CAPACITY));
}

}  // namespace
