// The opening book's values as a page hands them over: only this build's own are taken, so
// that a file of another build, cut short, longer or changed on the way never gives a wrong
// hint; a refused file leaves the values as they were, and taken ones are read as the book's.
#include "computer/book_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "computer/opening_book.h"
#include "computer/opening_book_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The values of every position of the book's layer of `coins`.
std::vector<std::optional<int>> valuesOfLayer(int coins) {
    std::vector<std::optional<int>> values;
    for (int i = 0; i < bookPositions(coins); ++i) values.push_back(bookValue(bookPosition(coins, i).position));
    return values;
}

TEST(BookValues, takesOnlyThisBuildsOwnFile) {
    const Bytes own(std::begin(BOOK_VALUES), std::end(BOOK_VALUES));
    ASSERT_EQ(own.size(), bookValueSize());
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
    };
    const Case refused[] = {
        {"empty", [](Bytes& bytes) { bytes.clear(); }},
        {"one byte short", [](Bytes& bytes) { bytes.pop_back(); }},
        {"one byte more", [](Bytes& bytes) { bytes.push_back(0); }},
        {"the first byte changed", [](Bytes& bytes) { bytes.front() ^= 1; }},
        {"a byte in the middle changed", [](Bytes& bytes) { bytes[bytes.size() / 2] ^= 0x80; }},
        {"two bytes swapped", [](Bytes& bytes) { std::swap(bytes[100], bytes[101]); }},
        {"another build's values, as long", [](Bytes& bytes) { std::rotate(bytes.begin(), bytes.begin() + 1, bytes.end()); }},
    };
    const std::vector<std::optional<int>> before = valuesOfLayer(12);
    for (const Case& file : refused) {
        Bytes bytes = own;
        file.change(bytes);
        ASSERT_NE(bytes, own) << file.what;
        EXPECT_FALSE(takeBookValues(bytes)) << file.what;
        EXPECT_EQ(bookValueBytes().data(), std::data(BOOK_VALUES)) << file.what << ": the values as they were";
    }
    EXPECT_EQ(valuesOfLayer(12), before);
}

TEST(BookValues, readsTheTakenFileAsTheBook) {
    // Kept for the rest of the run, as the book reads them in place.
    static const Bytes file(std::begin(BOOK_VALUES), std::end(BOOK_VALUES));
    const std::vector<std::optional<int>> linkedIn = valuesOfLayer(13);
    ASSERT_TRUE(takeBookValues(file));
    EXPECT_EQ(bookValueBytes().data(), file.data());
    EXPECT_EQ(valuesOfLayer(13), linkedIn);
    ASSERT_TRUE(takeBookValues(BOOK_VALUES));
}

}  // namespace
