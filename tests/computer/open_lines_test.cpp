// The estimate of the good level's look-ahead, on small pictures worked out by hand: each
// line of four still open to one side counts 1, 4 or 16 for that side's 1, 2 or 3 coins in
// it, for the player on the move and against the opponent.
#include "computer/open_lines.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// A picture of the bottom rows, top row first: 'x' the player on the move, 'o' the opponent.
BitBoard pictured(std::initializer_list<std::string_view> rows) {
    BitBoard position;
    int row = static_cast<int>(rows.size());
    for (std::string_view line : rows) {
        --row;
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            const BitSet cell = BitSet{1} << (column * COLUMN_BITS + row);
            if (line[static_cast<std::size_t>(column)] == '.') continue;
            position.taken |= cell;
            if (line[static_cast<std::size_t>(column)] == 'x') position.own |= cell;
            ++position.coins;
        }
    }
    return position;
}

TEST(OpenLines, EachOpenLineCountsByTheCoinsOfTheOneSideInIt) {
    const struct {
        BitBoard position;
        int estimate;
        const char* why;
    } cases[] = {
        {pictured({"......."}), 0, "nothing on the board"},
        // Four across, one up, one rising and one falling diagonal through the cell.
        {pictured({"...x..."}), 7, "one coin in the middle of the bottom row"},
        // Across: 16 + 4 + 1; up and rising: one line each per coin.
        {pictured({"xxx...."}), 27, "three in the bottom row, the fourth cell free"},
        {pictured({"ooo...."}), -27, "the same three of the opponent's"},
        // Across only columns 4-7 stay open, to the opponent (-1); up and rising, three lines
        // of the player's and one of the opponent's (+6 -2); the falling diagonal into the
        // opponent's coin is the opponent's (-1).
        {pictured({"xxxo..."}), 2, "three in the bottom row, blocked"},
    };
    for (const auto& c : cases) EXPECT_EQ(estimate(c.position), c.estimate) << c.why;
}

}  // namespace
