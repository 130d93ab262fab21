// Tests of the lines of four: the table of lines and the test whether a player owns one.
#include "rules/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/rules/board_picture.h"

namespace {

// Every straight run of four cells of the grid, found in (column, row) space, each as its
// cell indexes in ascending order.
std::vector<LineOfFour> everyRunOfFour() {
    // One step along a run, in columns and rows.
    struct Step {
        int column;
        int row;
    };
    // Across, up, rising and falling. The opposite directions are left out because they would find
    // the same four cells again from the other end, and the comparison with the table needs each
    // run once.
    constexpr Step DIRECTIONS[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    std::vector<LineOfFour> runs;
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        for (int row = 1; row <= BOARD_ROWS; ++row) {
            for (Step step : DIRECTIONS) {
                const int lastColumn = column + 3 * step.column;
                const int lastRow = row + 3 * step.row;
                // Keeps only runs whose fourth cell is on the grid. No step goes to a lower
                // column, so the left edge needs no test; the falling direction can drop below row
                // 1. From (5,1) a run across would end in column 8 and is skipped. What remains is
                // 20 runs across, 14 upright and 8 for each diagonal, 50 in all.
                if (lastColumn > BOARD_COLUMNS || lastRow < 1 || lastRow > BOARD_ROWS) continue;
                LineOfFour run{};
                for (int i = 0; i < 4; ++i)
                    run[i] = static_cast<std::uint8_t>(
                        cellIndex(column + i * step.column, row + i * step.row));
                // Cells in ascending order make two runs equal exactly when they hold the same
                // cells, whatever order cellIndex gives them in.
                std::sort(run.begin(), run.end());
                runs.push_back(run);
            }
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

std::string cellsText(const LineOfFour& line) {
    std::string text;
    for (std::uint8_t cell : line) text += std::to_string(cell) + " ";
    return text;
}

TEST(LineTable, HoldsEveryLineOfFourOfTheGridExactlyOnceAndNothingElse) {
    std::vector<LineOfFour> table;
    // Taken by value, because the cells are sorted here and the table itself must stay as it is.
    for (LineOfFour line : LINES_OF_FOUR) {
        std::sort(line.begin(), line.end());
        table.push_back(line);
    }
    // Sorting brings equal lines next to each other, which adjacent_find relies on, and puts the
    // table into the same order as everyRunOfFour, so that the comparison of the whole vectors
    // shows a missing line as well as a surplus one.
    std::sort(table.begin(), table.end());
    EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end()) << "a line twice";
    EXPECT_EQ(table, everyRunOfFour());
}

Cell opponentOf(Cell player) { return player == 1 ? 2 : 1; }

// A state with recognisable values in the fields findLine has no business with, such as move
// number 17, so that a stray write to one of them shows up in expectOnlyWinnerMayChange.
GameState stateFor(const Board& board, Cell player, std::uint8_t winner = 0) {
    GameState state{};
    state.board = board;
    state.currentPlayer = player;
    state.winner = winner;
    state.moveNumber = 17;
    state.playerName[0].assign("Ann");
    state.playerName[1].assign("Bob");
    state.nameOnMove.assign("Ann");
    state.playerColour = {4, 9};
    return state;
}

// findLine may write winner and nothing else.
void expectOnlyWinnerMayChange(const GameState& before, const GameState& after) {
    // The winner is not compared here; winnerAfterFindLine returns it for the caller to judge.
    EXPECT_EQ(after.board, before.board);
    EXPECT_EQ(after.moveNumber, before.moveNumber);
    EXPECT_EQ(after.currentPlayer, before.currentPlayer);
    EXPECT_EQ(after.playerName[0], before.playerName[0]);
    EXPECT_EQ(after.playerName[1], before.playerName[1]);
    EXPECT_EQ(after.nameOnMove, before.nameOnMove);
    EXPECT_EQ(after.playerColour, before.playerColour);
}

// Runs findLine on a fresh state and hands back the winner it leaves. The untouched copy is
// compared afterwards, so each test that goes through here also checks that the other fields kept
// their values.
std::uint8_t winnerAfterFindLine(const Board& board, Cell player, std::uint8_t winner = 0) {
    const GameState before = stateFor(board, player, winner);
    GameState state = before;
    findLine(state);
    expectOnlyWinnerMayChange(before, state);
    return state.winner;
}

// Each line of the grid, found independently of the table, wins on its own; any three of
// its cells, with the fourth empty or the opponent's, do not.
TEST(FindLine, EveryLineWinsAndNoThreeOfItsCellsDo) {
    for (const LineOfFour& run : everyRunOfFour()) {
        for (Cell player : {Cell{1}, Cell{2}}) {
            SCOPED_TRACE("player " + std::to_string(player) + ", cells " + cellsText(run));
            Board board{};
            for (std::uint8_t cell : run) board[cell] = player;
            EXPECT_EQ(winnerAfterFindLine(board, player), player);
            // The same board with the other player under test: a line counts for its owner alone,
            // so the winner stays at the 0 it started with.
            EXPECT_EQ(winnerAfterFindLine(board, opponentOf(player)), 0);

            // Each of the four cells is spoiled in turn, once emptied and once given to the
            // opponent, which makes eight boards for each run and player. The opponent's coin
            // catches a test that only asks whether a cell is occupied.
            for (std::uint8_t missing : run) {
                for (Cell instead : {Cell{0}, opponentOf(player)}) {
                    // A fresh copy each time, so exactly one cell of the run is wrong.
                    Board broken = board;
                    broken[missing] = instead;
                    EXPECT_EQ(winnerAfterFindLine(broken, player), 0)
                        << "cell " << int{missing} << " holds " << int{instead};
                }
            }
        }
    }
}

constexpr BoardPicture EMPTY = {".......", ".......", ".......", ".......", "......."};

// A picture and, for each player, whether findLine must report a line of that player.
struct PictureCase {
    std::string_view name;
    BoardPicture picture;
    bool lineOfPlayer1;
    bool lineOfPlayer2;
};

// Lines at the edges of the grid, near misses and crowded boards. The cells 3, 4, 5 and 6 are
// neighbours by index only: 3 and 4 are rows 4 and 5 of column 1, 5 and 6 are rows 1 and 2 of
// column 2. Player 1 holds all four and still has no line. Five across contains two overlapping
// lines, columns 1 to 4 and 2 to 5, and gives the same winner as one.
const PictureCase PICTURE_CASES[] = {
    {"empty board", EMPTY, false, false},
    {"three across, the fourth empty",
     {".......", ".......", ".......", ".....2.", "111.22."}, false, false},
    {"three across, the fourth the opponent's",
     {".......", ".......", ".......", "...2...", "1112.22"}, false, false},
    {"column 1, rows 2 to 5",
     {"1......", "1......", "1......", "1......", "2......"}, true, false},
    {"column 3, rows 1 to 4",
     {".......", "..2....", "..2....", "..2....", "1.2.1.1"}, false, true},
    {"row 1, columns 4 to 7",
     {".......", ".......", ".......", "...1.1.", "2221111"}, true, false},
    {"row 5, columns 1 to 4",
     {"2222...", "1112...", "2221...", "1112...", "2221..."}, false, true},
    {"column 7, rows 2 to 5",
     {"......2", "......2", "......2", "......2", "111...1"}, false, true},
    {"rising diagonal (1,2) to (4,5)",
     {"...1...", "..11...", ".121...", "1222...", "1112..."}, true, false},
    {"falling diagonal (4,5) to (7,2)",
     {"...2...", "...22..", "...222.", "...1212", "...2112"}, false, true},
    {"five across",
     {".......", ".......", ".......", "22.22..", "11111.."}, true, false},
    {"four across interrupted by the opponent",
     {".......", ".......", ".......", "..2..2.", "1121121"}, false, false},
    {"the cells 3, 4, 5 and 6, across the column boundary",
     {"1......", "1......", "2......", "21.....", "21....."}, false, false},
    {"half full, no line",
     {".......", ".......", ".2111..", ".212112", "2121221"}, false, false},
    {"full board, no line",
     {"1212211", "2111212", "1222112", "1212221", "1221211"}, false, false},
};

TEST(FindLine, FindsTheLinesOfAPictureForEachPlayer) {
    for (const PictureCase& c : PICTURE_CASES) {
        const Board board = boardFromPicture(c.picture);
        SCOPED_TRACE(std::string(c.name) + "\n" + pictureOf(board));
        // Both calls start with winner 0, so the result is either the number of the player under
        // test or still 0.
        EXPECT_EQ(winnerAfterFindLine(board, 1), c.lineOfPlayer1 ? 1 : 0);
        EXPECT_EQ(winnerAfterFindLine(board, 2), c.lineOfPlayer2 ? 2 : 0);
    }
}

// Four small boards for the tests of the winner found before. NO_LINE has three coins across for
// each player, and LINES_OF_BOTH completes both rows to four.
constexpr BoardPicture LINE_OF_PLAYER_1 = {".......", ".......", ".......", "222....", "1111..."};
constexpr BoardPicture LINE_OF_PLAYER_2 = {".......", "2......", "21.....", "21.....", "21.1..."};
constexpr BoardPicture LINES_OF_BOTH = {".......", ".......", ".......", "2222...", "1111..."};
constexpr BoardPicture NO_LINE = {".......", ".......", ".......", "222....", "111...."};

// winner is only ever written with the player under test: never set back to 0.
TEST(FindLine, KeepsAWinnerFoundBeforeUnlessItFindsALine) {
    struct Case {
        std::string_view name;
        std::uint8_t winnerBefore;
        BoardPicture picture;
        Cell player;
        std::uint8_t winnerAfter;
    };
    // The middle case shows the one way an earlier winner is replaced: winner 1 becomes 2 because
    // player 2, the player under test, owns a line too.
    const Case cases[] = {
        {"player 1 found, no line of player 2", 1, LINE_OF_PLAYER_1, 2, 1},
        {"player 1 found, a line of player 2", 1, LINES_OF_BOTH, 2, 2},
        {"player 2 found, empty board", 2, EMPTY, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winnerAfterFindLine(boardFromPicture(c.picture), c.player, c.winnerBefore),
                  c.winnerAfter)
            << c.name;
}

// What findLine leaves in winner, for every player under test and every winner before:
// that player where the player owns a line, else the winner before, whatever the other
// player owns. The board is never written.
TEST(FindLine, SetsTheWinnerExactlyWhereThePlayerOwnsALine) {
    struct Case {
        std::string_view name;
        BoardPicture picture;
        bool lineOf1, lineOf2;
    };
    const Case cases[] = {
        {"no line", NO_LINE, false, false},
        {"a line of player 1", LINE_OF_PLAYER_1, true, false},
        {"a line of player 2", LINE_OF_PLAYER_2, false, true},
        {"lines of both", LINES_OF_BOTH, true, true},
    };
    for (const Case& c : cases) {
        for (Cell player : {Cell{1}, Cell{2}}) {
            for (std::uint8_t before : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
                SCOPED_TRACE(testing::Message() << c.name << ", player " << int{player} << ", winner before "
                                                << int{before});
                // Only the line of the player under test counts. With lines of both, player 1 and
                // winner 2 before, the winner becomes 1; with a line of player 2 alone it would
                // stay 2.
                const bool owns = player == 1 ? c.lineOf1 : c.lineOf2;
                GameState state = stateFor(boardFromPicture(c.picture), player, before);
                findLine(state);
                EXPECT_EQ(state.winner, owns ? std::uint8_t{player} : before);
                EXPECT_EQ(state.board, boardFromPicture(c.picture));
            }
        }
    }
}

}  // namespace
