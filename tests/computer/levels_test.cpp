// The levels: what each takes at once, how their names are read, and perfect play against
// the weaker levels from the empty board, which must never end worse than the board's value.
#include "computer/levels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "computer/opening_book.h"
#include "computer/random.h"
#include "computer/solver.h"
#include "tests/computer/reference_play.h"
#include "tests/rules/board_picture.h"

namespace {

constexpr int TRIES = 40;  // the levels pick at random, so each position is asked often

struct ForcedCase {
    const char* what;
    BoardPicture picture;
    int column;  // 1-7, the only right answer
};

// Player 1 is on the move in every position (an even number of coins).
const ForcedCase FORCED_CASES[] = {
    {"win in a column", {".......", ".......", "..1....", "..1.2..", "..1.22."}, 3},
    {"win in a row, in its gap", {".......", ".......", ".......", "2.2....", "111.2.."}, 4},
    {"win on a rising diagonal", {".......", ".......", "..12...", ".121...", "1212..2"}, 4},
    {"win on a falling diagonal", {".......", ".......", "21.....", "121....", "2221..1"}, 1},
    {"a win beats the block", {".......", ".......", "1......", "1......", "1.222.."}, 1},
    {"block in a column", {".......", ".......", "...2...", "1..2...", "1..2..1"}, 4},
    {"block in a row", {".......", ".......", ".......", "..1....", "1.2221."}, 2},
    {"block on a diagonal", {".......", ".......", "..22...", ".211...", "2112..1"}, 4},
};

const ComputerLevel& levelNamed(std::string_view name) { return *computerLevelNamed(name); }

TEST(levels, everyLevelTakesAWinAndBlocksALossAtOnce) {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        for (const ForcedCase& c : FORCED_CASES) {
            SCOPED_TRACE(testing::Message() << "level " << level.name << ", " << c.what);
            const Board board = boardFromPicture(c.picture);
            ASSERT_EQ(playerToMove(board), 1);
            ASSERT_FALSE(ownsLine(board, 1) || ownsLine(board, 2));
            for (int i = 0; i < TRIES; ++i) {
                seedComputer(static_cast<std::uint64_t>(i));
                ASSERT_EQ(level.column(board), c.column);
            }
        }
}

// With nothing at once to win or block, easy plays anywhere, every column in its turn.
TEST(levels, easyOtherwiseTriesEveryColumn) {
    const Board board = boardFromPicture({".......", ".......", ".......", ".......", "...12.."});
    std::array<int, BOARD_COLUMNS> chosen{};
    for (int i = 0; i < 700; ++i) {
        seedComputer(static_cast<std::uint64_t>(i));
        ++chosen[levelNamed("easy").column(board) - 1];
    }
    for (int column = 0; column < BOARD_COLUMNS; ++column) EXPECT_GT(chosen[column], 50) << "column " << column + 1;
}

// The good level picks among equally good columns, so its games against itself differ.
TEST(levels, goodVariesAmongEquallyGoodColumns) {
    std::set<std::string> games;
    for (int game = 0; game < 8; ++game) {
        seedComputer(static_cast<std::uint64_t>(game));
        std::string columns;
        const auto good = [&columns](const Board& board) {
            const int column = levelNamed("good").column(board);
            columns += static_cast<char>('0' + column);
            return column;
        };
        EXPECT_NE(playOut(good, good), Outcome::IllegalMove);
        games.insert(columns);
    }
    EXPECT_GE(games.size(), 4u);
}

TEST(levels, areFoundByTheirNamesAlone) {
    for (const ComputerLevel& level : COMPUTER_LEVELS) EXPECT_EQ(computerLevelNamed(level.name), &level);
    EXPECT_EQ(defaultComputerLevel().name, "good");
    for (const char* name : {"", "Easy", "GOOD", "perfect ", "hard", "goo"})
        EXPECT_EQ(computerLevelNamed(name), nullptr) << '"' << name << '"';
}

TEST(levels, theSameSeedPlaysTheSameGame) {
    const auto gameWithSeed = [](std::uint64_t seed) {
        seedComputer(seed);
        std::string columns;
        Board board{};
        for (int coins = 0; coins < 12; ++coins) {
            const int column = levelNamed("easy").column(board);
            columns += static_cast<char>('0' + column);
            dropCoin(board, column, playerToMove(board));
        }
        return columns;
    };
    EXPECT_EQ(gameWithSeed(12345), gameWithSeed(12345));
    EXPECT_NE(gameWithSeed(12345), gameWithSeed(54321));
}

// The value of the empty board for player 1 under perfect play, from the book.
int emptyBoardValue() { return bookMoves(BitBoard{}).value().value; }

constexpr int GAMES_PER_PAIRING = 4;

constexpr int sign(int value) { return (value > 0) - (value < 0); }

// 1 a win, 0 a draw, -1 a loss, for the given player.
int valueFor(Outcome outcome, Cell player) {
    if (outcome == Outcome::Draw) return 0;
    return (outcome == Outcome::FirstWins) == (player == 1) ? 1 : -1;
}

void perfectNeverEndsWorse(const ComputerLevel& weaker) {
    const auto perfect = levelNamed("perfect").column;
    const auto other = weaker.column;
    // The value says who wins the empty board, or that nobody does: perfect play must get
    // at least that much, from either side.
    const int value = emptyBoardValue();
    for (int game = 0; game < GAMES_PER_PAIRING; ++game) {
        seedComputer(static_cast<std::uint64_t>(1000 + game));
        const Outcome perfectFirst = playOut(perfect, other);
        EXPECT_NE(perfectFirst, Outcome::IllegalMove);
        EXPECT_GE(valueFor(perfectFirst, 1), sign(value)) << "game " << game << ", perfect first";
        const Outcome perfectSecond = playOut(other, perfect);
        EXPECT_NE(perfectSecond, Outcome::IllegalMove);
        EXPECT_GE(valueFor(perfectSecond, 2), sign(-value)) << "game " << game << ", perfect second";
    }
}

TEST(levels, perfectNeverEndsWorseThanTheBoardsValueAgainstEasy) { perfectNeverEndsWorse(levelNamed("easy")); }
TEST(levels, perfectNeverEndsWorseThanTheBoardsValueAgainstGood) { perfectNeverEndsWorse(levelNamed("good")); }

}  // namespace
