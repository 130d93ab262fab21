// The levels: what each takes at once, how their names are read, perfect play from either
// side, which must never end worse than the empty board's value, and the good level's rating
// of the columns against a plain search.
#include "computer/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "computer/open_lines.h"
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

TEST(Levels, everyLevelTakesAWinAndBlocksALossAtOnce) {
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
TEST(Levels, easyOtherwiseTriesEveryColumn) {
    const Board board = boardFromPicture({".......", ".......", ".......", ".......", "...12.."});
    std::array<int, BOARD_COLUMNS> chosen{};
    for (int i = 0; i < 700; ++i) {
        seedComputer(static_cast<std::uint64_t>(i));
        ++chosen[levelNamed("easy").column(board) - 1];
    }
    for (int column = 0; column < BOARD_COLUMNS; ++column) EXPECT_GT(chosen[column], 50) << "column " << column + 1;
}

// The good level picks among equally good columns, so its games against itself differ.
TEST(Levels, goodVariesAmongEquallyGoodColumns) {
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

TEST(Levels, areFoundByTheirNamesAlone) {
    for (const ComputerLevel& level : COMPUTER_LEVELS) EXPECT_EQ(computerLevelNamed(level.name), &level);
    EXPECT_EQ(defaultComputerLevel().name, "good");
    for (const char* name : {"", "Easy", "GOOD", "perfect ", "hard", "goo"})
        EXPECT_EQ(computerLevelNamed(name), nullptr) << '"' << name << '"';
}

TEST(Levels, theSameSeedPlaysTheSameGame) {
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

// Under perfect play the empty board is a draw (the opening book's sample checks its first
// columns against the solver): perfect play must end no worse, from either side.
constexpr int GAMES_PER_PAIRING = 40;

// 1 a win, 0 a draw, -1 a loss, for the given player.
int valueFor(Outcome outcome, Cell player) {
    if (outcome == Outcome::Draw) return 0;
    return (outcome == Outcome::FirstWins) == (player == 1) ? 1 : -1;
}

void perfectNeverEndsWorse(const ComputerLevel& other) {
    const auto perfect = levelNamed("perfect").column;
    for (int game = 0; game < GAMES_PER_PAIRING; ++game) {
        seedComputer(static_cast<std::uint64_t>(1000 + game));
        const Outcome perfectFirst = playOut(perfect, other.column);
        EXPECT_NE(perfectFirst, Outcome::IllegalMove);
        EXPECT_GE(valueFor(perfectFirst, 1), 0) << "game " << game << ", perfect first";
        const Outcome perfectSecond = playOut(other.column, perfect);
        EXPECT_NE(perfectSecond, Outcome::IllegalMove);
        EXPECT_GE(valueFor(perfectSecond, 2), 0) << "game " << game << ", perfect second";
    }
}

TEST(Levels, perfectNeverEndsWorseThanADrawAgainstEasy) { perfectNeverEndsWorse(levelNamed("easy")); }
TEST(Levels, perfectNeverEndsWorseThanADrawAgainstGood) { perfectNeverEndsWorse(levelNamed("good")); }
TEST(Levels, perfectNeverEndsWorseThanADrawAgainstItself) { perfectNeverEndsWorse(levelNamed("perfect")); }

// Good's search written out plainly: every column to the full depth, nothing pruned, on its
// own scale of a win (any scale above the estimate's range orders the moves alike).
constexpr int PLAIN_WIN = 1000000;

bool everyMoveLosesAtOnce(const BitBoard& position) {
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        BitBoard next = position;
        playCell(next, cellOfColumn(position, column));
        if (!canWinAtOnce(next)) return false;
    }
    return true;
}

int plainLookAhead(const BitBoard& position, int plies) {
    if (position.coins == BOARD_CELLS) return 0;
    if (canWinAtOnce(position)) return PLAIN_WIN - position.coins;
    if (everyMoveLosesAtOnce(position)) return -(PLAIN_WIN - position.coins - 1);
    if (plies == 0) return estimate(position);
    int best = -PLAIN_WIN - 1;
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        BitBoard next = position;
        playCell(next, cellOfColumn(position, column));
        best = std::max(best, -plainLookAhead(next, plies - 1));
    }
    return best;
}

// The columns the plain search rates best at the good level's depth.
unsigned plainBestColumns(const BitBoard& position) {
    unsigned best = 0;
    int bestValue = -PLAIN_WIN - 1;
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        BitBoard next = position;
        playCell(next, cellOfColumn(position, column));
        const int value = -plainLookAhead(next, GOOD_PLIES - 1);
        if (value > bestValue) best = 0, bestValue = value;
        if (value == bestValue) best |= 1u << column;
    }
    return best;
}

TEST(Levels, goodRatesTheColumnsAsAPlainSearchToTheSameDepthDoes) {
    std::mt19937 dice(20270102);
    int compared = 0;
    while (compared < 60) {
        const BitBoard position = bitBoardOf(randomReachablePosition(dice, BOARD_CELLS - 4 - static_cast<int>(dice() % 20)));
        const BitSet safe = safeCells(position);
        if (canWinAtOnce(position) || (safe & (safe - 1)) == 0) continue;
        ++compared;
        SCOPED_TRACE(testing::Message() << "own " << std::hex << position.own << ", taken " << position.taken);
        EXPECT_EQ(goodColumns(position), plainBestColumns(position));
    }
}

}  // namespace
