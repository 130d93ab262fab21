// Move strings: which strings give a position to start from and which are refused, where and
// why; the position they give, against pictures and against the same coins dropped one by one.
#include "rules/move_string.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rules/moves.h"
#include "tests/rules/board_picture.h"

namespace {

struct Accepted {
    const char* moves;
    BoardPicture picture;
    int moveNumber;
    Cell playerOnMove;
};

TEST(MoveString, AStringGivesTheBoardTheRoundAndThePlayerOnTheMove) {
    const Accepted cases[] = {
        {"4", {".......", ".......", ".......", ".......", "...1..."}, 2, 2},
        {"4453", {".......", ".......", ".......", "...2...", "..211.."}, 5, 1},
        {"11111", {"1......", "2......", "1......", "2......", "1......"}, 6, 2},
        // Three in a line for each player, none of four.
        {"121212", {".......", ".......", "12.....", "12.....", "12....."}, 7, 1},
        {"7654321", {".......", ".......", ".......", ".......", "1212121"}, 8, 2},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.moves);
        const MovesPosition position = positionOfMoves(c.moves);
        ASSERT_EQ(position.problem, MovesProblem::None);
        EXPECT_EQ(position.board, boardFromPicture(c.picture)) << pictureOf(position.board);
        EXPECT_EQ(position.moveNumber, c.moveNumber);
        EXPECT_EQ(position.playerOnMove, c.playerOnMove);
    }
}

// 34 coins without a line, the most a string may give; column 5 has a cell left.
constexpr const char* FULLEST = "7463366374735741664574352522111212";

struct Refusal {
    std::string moves;
    MovesProblem problem;
    int at;
};

TEST(MoveString, AStringThatIsNoGameToGoOnWithIsRefusedAtItsFirstFault) {
    ASSERT_EQ(positionOfMoves(FULLEST).problem, MovesProblem::None) << "the fixture itself";
    const Refusal cases[] = {
        {"", MovesProblem::Empty, 0},
        {"0", MovesProblem::NotAColumn, 0},
        {"8", MovesProblem::NotAColumn, 0},
        {"44a", MovesProblem::NotAColumn, 2},
        {"4 4", MovesProblem::NotAColumn, 1},
        {"+4", MovesProblem::NotAColumn, 0},
        {"4\n", MovesProblem::NotAColumn, 1},
        {std::string("4\0" "4", 3), MovesProblem::NotAColumn, 1},
        {"\xef\xbc\x94", MovesProblem::NotAColumn, 0},  // a full-width 4
        {"111111", MovesProblem::ColumnFull, 5},
        {"1111112", MovesProblem::ColumnFull, 5},
        // Player 1's four in column 1 with the 7th coin: the game ended there.
        {"1212121", MovesProblem::AlreadyWon, 6},
        {"12121213", MovesProblem::AlreadyWon, 6},
        // Player 2's four across the bottom row with the 8th coin.
        {"1415262", MovesProblem::None, 0},
        {"14152627", MovesProblem::AlreadyWon, 7},
        // A rising diagonal of player 1: (1,1) (2,2) (3,3) (4,4).
        {"1223433464", MovesProblem::None, 0},
        {"12234334644", MovesProblem::AlreadyWon, 10},
        {std::string(FULLEST) + "5", MovesProblem::TooManyCoins, 34},
        {std::string(FULLEST) + "x", MovesProblem::NotAColumn, 34},
        {std::string(40, '4'), MovesProblem::ColumnFull, 5},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE("'" + c.moves + "'");
        const MovesPosition position = positionOfMoves(c.moves);
        EXPECT_EQ(position.problem, c.problem);
        EXPECT_EQ(position.at, c.at);
    }
}

// Random games up to their last coin before a line or the full board: the string's position
// is the board of the same coins dropped by turns, and the record of those columns is the
// string itself.
TEST(MoveString, APositionFromAStringIsTheSameCoinsDroppedOneByOne) {
    std::mt19937 dice(20270103);
    for (int game = 0; game < 300; ++game) {
        Board dropped{};
        MoveString record;
        Board beforeLine{};
        for (int coins = 0; coins < MOST_STARTING_COINS; ++coins) {
            int column = 0;
            do column = static_cast<int>(dice() % BOARD_COLUMNS) + 1;
            while (isColumnFull(dropped, column));
            beforeLine = dropped;
            dropCoin(dropped, column, coins % 2 == 0 ? 1 : 2);
            recordMove(record, column);
            const MovesPosition position = positionOfMoves(record.view());
            SCOPED_TRACE(std::string(record.view()));
            if (position.problem == MovesProblem::AlreadyWon) {
                ASSERT_EQ(position.at, coins);
                record.length -= 1;
                EXPECT_EQ(positionOfMoves(record.view()).board, beforeLine);
                break;
            }
            ASSERT_EQ(position.problem, MovesProblem::None);
            ASSERT_EQ(position.board, dropped) << pictureOf(position.board) << "\n" << pictureOf(dropped);
            ASSERT_EQ(position.moveNumber, coins + 2);
            ASSERT_EQ(position.playerOnMove, coins % 2 == 0 ? 2 : 1);
        }
    }
}

TEST(MoveString, ARecordHoldsAWholeGameAndNoMore) {
    MoveString record;
    for (int coin = 0; coin < BOARD_CELLS + 3; ++coin) recordMove(record, 1 + coin % BOARD_COLUMNS);
    EXPECT_EQ(record.view(), "12345671234567123456712345671234567");
}

}  // namespace
