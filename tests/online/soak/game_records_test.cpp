// The game lines: the columns in the order the coins fell, one line per ended game, and the
// rule that two devices' lines agree.
#include "tests/online/soak/game_records.h"

#include <gtest/gtest.h>

namespace {

// Drops a coin of the player on move into `column` and moves on, as the game does.
void drop(GameState& state, int column) {
    // Rows count from 1 at the bottom. The column must have room, since the loop has no upper
    // limit.
    int row = 1;
    while (state.board[cellIndex(column, row)] != 0) ++row;
    // Odd moves belong to player 1, so the coin is chosen before the move number goes up.
    state.board[cellIndex(column, row)] = static_cast<Cell>(state.moveNumber % 2 == 1 ? 1 : 2);
    ++state.moveNumber;
}

// The second name holds a space, which would split the field if the line did not write it as
// 42206e.
GameState started() {
    GameState state;
    state.moveNumber = 1;
    state.playerName[0].assign("Ann");
    state.playerName[1].assign("B n");
    return state;
}

TEST(GameRecords, WritesTheColumnsInTheirOrderOnceTheGameIsWon) {
    GameTracker tracker;
    GameState state = started();
    for (const int column : {3, 4, 3, 4, 3, 4}) {
        drop(state, column);
        EXPECT_FALSE(trackGame(tracker, state).has_value());
    }
    // The seventh coin is player 1's fourth in column 3. The winner is set by hand because drop
    // does not look for four in a row.
    drop(state, 3);
    state.winner = 1;
    const std::optional<std::string> line = trackGame(tracker, state);
    ASSERT_TRUE(line.has_value());
    // Searching backwards from position 0 matches only at the start of the line, which leaves the
    // hash value open.
    EXPECT_EQ(line->rfind("game 1 names 416e6e 42206e columns 3434343 colours 0 0 result 1 hash ", 0), 0u) << *line;
    EXPECT_FALSE(trackGame(tracker, state).has_value()) << "an ended game is written once";
}

TEST(GameRecords, ANewGameBeginsWithTheClearedBoardAndCountsOn) {
    GameTracker tracker;
    GameState state = started();
    drop(state, 1);
    state.winner = 2;
    ASSERT_TRUE(trackGame(tracker, state).has_value());
    state = started();
    // This call has to see the empty board. Without it the tracker would go straight from column 1
    // to column 7, keep its recorded flag and return no line for the second game.
    EXPECT_FALSE(trackGame(tracker, state).has_value());
    drop(state, 7);
    state.winner = 1;
    const std::optional<std::string> line = trackGame(tracker, state);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("game 2 "), std::string::npos) << *line;
    EXPECT_NE(line->find(" columns 7 "), std::string::npos) << *line;
}

TEST(GameRecords, AFullBoardWithoutAWinnerIsADraw) {
    GameTracker tracker;
    GameState state = started();
    // The colours do not matter here: the draw follows from the move number and a winner of 0
    // alone.
    state.board.fill(1);
    state.moveNumber = BOARD_CELLS + 1;
    const std::optional<std::string> line = trackGame(tracker, state);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find(" result 3 "), std::string::npos) << *line;
}

TEST(GameRecords, TwoDevicesAgreeOnTheGamesBothRecordedAndAtMostOneMore) {
    using Lines = std::vector<std::string>;
    // Single letters stand for whole game lines, as the comparison treats them as plain strings.
    struct Case {
        Lines first, second;
        bool agree;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{"a", "b"}, {"a", "b"}, true},
        {{"a", "b"}, {"a"}, true},
        {{"a"}, {"a", "b"}, true},
        {{"a", "b", "c"}, {"a"}, false},
        {{"a", "b"}, {"a", "c"}, false},
        {{"x", "b"}, {"a", "b"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareRecords(c.first, c.second) == nullptr, c.agree) << c.first.size() << " " << c.second.size();
}

}  // namespace
