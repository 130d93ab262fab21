// The levels: what each promises, in a table with a row per level, checked for every level
// that makes the promise; how their names are read; and the good level's rating of the
// columns against a plain search.
#include "computer/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "computer/open_lines.h"
#include "computer/random.h"
#include "computer/solver.h"
#include "tests/computer/reference_play.h"
#include "tests/rules/board_picture.h"

namespace {

// What a level promises. A weaker level promises less: one that plays at random is a row
// that promises only to play every column.
struct Promises {
    std::string_view level;
    bool takesAWinAtOnce;
    bool blocksALossAtOnce;
    bool playsEveryColumn;             // sometimes, where there is nothing at once to win or block
    bool variesAmongEqualMoves;        // its games against itself differ from seed to seed
    bool neverLosesFromTheEmptyBoard;  // against every level of the table, from either side
};

const Promises PROMISES[] = {
    // level     win   block  every column  varies  never loses
    {"easy",     true, true,  true,         true,   false},
    {"good",     true, true,  false,        true,   false},
    {"perfect",  true, true,  false,        true,   true},
};

// The levels of the table that make the promise (a row of no level is the next test's).
std::vector<const ComputerLevel*> levelsThat(bool Promises::*promise) {
    std::vector<const ComputerLevel*> levels;
    for (const Promises& row : PROMISES)
        if (const ComputerLevel* level = computerLevelNamed(row.level); level != nullptr && row.*promise)
            levels.push_back(level);
    return levels;
}

TEST(Levels, eachLevelOfTheTableHasItsRowOfPromises) {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        EXPECT_EQ(std::count_if(std::begin(PROMISES), std::end(PROMISES),
                                [&level](const Promises& row) { return row.level == level.name; }),
                  1)
            << level.name;
    for (const Promises& row : PROMISES) EXPECT_NE(computerLevelNamed(row.level), nullptr) << row.level;
}

constexpr int TRIES = 40;  // the levels pick at random, so each position is asked often

struct ForcedCase {
    const char* what;
    BoardPicture picture;
    int column;  // 1-7, the only right answer
};

// Player 1 is on the move in every position (an even number of coins).
const ForcedCase WIN_CASES[] = {
    {"win in a column", {".......", ".......", "..1....", "..1.2..", "..1.22."}, 3},
    {"win in a row, in its gap", {".......", ".......", ".......", "2.2....", "111.2.."}, 4},
    {"win on a rising diagonal", {".......", ".......", "..12...", ".121...", "1212..2"}, 4},
    {"win on a falling diagonal", {".......", ".......", "21.....", "121....", "2221..1"}, 1},
    {"a win beats the block", {".......", ".......", "1......", "1......", "1.222.."}, 1},
};
const ForcedCase BLOCK_CASES[] = {
    {"block in a column", {".......", ".......", "...2...", "1..2...", "1..2..1"}, 4},
    {"block in a row", {".......", ".......", ".......", "..1....", "1.2221."}, 2},
    {"block on a diagonal", {".......", ".......", "..22...", ".211...", "2112..1"}, 4},
};

template <std::size_t N>
void expectForcedColumns(bool Promises::*promise, const ForcedCase (&cases)[N]) {
    for (const ComputerLevel* level : levelsThat(promise))
        for (const ForcedCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << level->name << ", " << c.what);
            const Board board = boardFromPicture(c.picture);
            ASSERT_EQ(playerToMove(board), 1);
            ASSERT_FALSE(ownsLine(board, 1) || ownsLine(board, 2));
            for (int i = 0; i < TRIES; ++i) {
                seedComputer(static_cast<std::uint64_t>(i));
                ASSERT_EQ(level->column(board), c.column);
            }
        }
}

TEST(Levels, takeAWinAtOnce) { expectForcedColumns(&Promises::takesAWinAtOnce, WIN_CASES); }
TEST(Levels, blockALossAtOnce) { expectForcedColumns(&Promises::blocksALossAtOnce, BLOCK_CASES); }

// With nothing at once to win or block, such a level plays anywhere, every column in its turn.
TEST(Levels, playEveryColumnWithNothingToWinOrBlock) {
    const Board board = boardFromPicture({".......", ".......", ".......", ".......", "...12.."});
    for (const ComputerLevel* level : levelsThat(&Promises::playsEveryColumn)) {
        std::array<int, BOARD_COLUMNS> chosen{};
        for (int i = 0; i < 700; ++i) {
            seedComputer(static_cast<std::uint64_t>(i));
            ++chosen[level->column(board) - 1];
        }
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            EXPECT_GT(chosen[column], 50) << level->name << ", column " << column + 1;
    }
}

// The level's moves in a game against itself, as column digits.
std::string gameAgainstItself(const ComputerLevel& level, std::uint64_t seed) {
    seedComputer(seed);
    std::string columns;
    const auto play = [&columns, &level](const Board& board) {
        const int column = level.column(board);
        columns += static_cast<char>('0' + column);
        return column;
    };
    EXPECT_NE(playOut(play, play), Outcome::IllegalMove) << level.name << ", seed " << seed;
    return columns;
}

// Such a level picks among equally good columns, so its games against itself differ.
TEST(Levels, varyAmongEquallyGoodColumns) {
    for (const ComputerLevel* level : levelsThat(&Promises::variesAmongEqualMoves)) {
        std::set<std::string> games;
        for (std::uint64_t seed = 0; seed < 8; ++seed) games.insert(gameAgainstItself(*level, seed));
        EXPECT_GE(games.size(), 4u) << level->name;
    }
}

TEST(Levels, areFoundByTheirNamesAlone) {
    for (const ComputerLevel& level : COMPUTER_LEVELS) EXPECT_EQ(computerLevelNamed(level.name), &level);
    EXPECT_EQ(defaultComputerLevel().name, "good");
    for (const char* name : {"", "Easy", "GOOD", "perfect ", "hard", "goo"})
        EXPECT_EQ(computerLevelNamed(name), nullptr) << '"' << name << '"';
}

TEST(Levels, theSameSeedPlaysTheSameGame) {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        EXPECT_EQ(gameAgainstItself(level, 12345), gameAgainstItself(level, 12345)) << level.name;
    for (const ComputerLevel* level : levelsThat(&Promises::variesAmongEqualMoves))
        EXPECT_NE(gameAgainstItself(*level, 12345), gameAgainstItself(*level, 54321)) << level->name;
}

// Under perfect play the empty board is a draw (the opening book's sample checks its first
// columns against the solver): such a level must end no worse, from either side.
constexpr int GAMES_PER_PAIRING = 40;

// 1 a win, 0 a draw, -1 a loss, for the given player.
int valueFor(Outcome outcome, Cell player) {
    if (outcome == Outcome::Draw) return 0;
    return (outcome == Outcome::FirstWins) == (player == 1) ? 1 : -1;
}

TEST(Levels, neverEndWorseThanADrawFromTheEmptyBoard) {
    for (const ComputerLevel* level : levelsThat(&Promises::neverLosesFromTheEmptyBoard))
        for (const ComputerLevel& other : COMPUTER_LEVELS)
            for (int game = 0; game < GAMES_PER_PAIRING; ++game) {
                SCOPED_TRACE(testing::Message() << level->name << " against " << other.name << ", game " << game);
                seedComputer(static_cast<std::uint64_t>(1000 + game));
                const Outcome first = playOut(level->column, other.column);
                EXPECT_NE(first, Outcome::IllegalMove);
                EXPECT_GE(valueFor(first, 1), 0) << "moving first";
                const Outcome second = playOut(other.column, level->column);
                EXPECT_NE(second, Outcome::IllegalMove);
                EXPECT_GE(valueFor(second, 2), 0) << "moving second";
            }
}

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
