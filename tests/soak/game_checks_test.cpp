// Tests that the soak's and the fuzzers' checks of a running game catch what they are for:
// each broken game is flagged with its own reason, and what the rules allow passes.
#include "tests/soak/game_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/rules/board_picture.h"

namespace {

// Runs checkGame over a table of before and after positions. The before position goes into a
// GameWatch without being checked itself, the after position becomes the GameState under check,
// and the message returned must match the row's. Each row builds its own watch, so rows don't
// depend on one another.
struct Moment {
    BoardPicture board;
    std::uint8_t moveNumber;
    // Rows that leave it out have no winner.
    std::uint8_t winner = 0;
};

GameState stateAt(const Moment& m) {
    GameState state;
    state.board = boardFromPicture(m.board);
    state.moveNumber = m.moveNumber;
    state.winner = m.winner;
    return state;
}

// The top row comes first and the bottom row last, so a coin in the fifth string lies on the floor
// of its column.
constexpr BoardPicture EMPTY = {".......", ".......", ".......", ".......", "......."};
constexpr BoardPicture ONE_IN_3 = {".......", ".......", ".......", ".......", "..1...."};

TEST(GameChecks, FlagEachBrokenRuleAndPassWhatTheRulesAllow) {
    // checkGame returns the first breach it finds, in the order cells, count, winner, change, so a
    // row meant for a later check must satisfy the earlier ones. Two coins at once carry move
    // number 3: 3 - 1 = 2 passes the count, and only then does the jump from move 1 to 3 fail.
    const struct {
        const char* name;
        Moment before, after;
        char lastKey;
        const char* broken;  // null: all holds
    } cases[] = {
        {"a new game", {ONE_IN_3, 2}, {EMPTY, 0}, 's', nullptr},
        {"the first move's screen", {EMPTY, 0}, {EMPTY, 1}, '\r', nullptr},
        {"a coin of the player on the move", {EMPTY, 1}, {ONE_IN_3, 2}, '3', nullptr},
        {"a rejected key", {ONE_IN_3, 2}, {ONE_IN_3, 2}, 'x', nullptr},
        {"the first move right after the set-up", {EMPTY, 0}, {ONE_IN_3, 2}, '3', nullptr},
        {"a full board without a line",
         {{"121212.", "2121212", "2121212", "1212121", "1212121"}, 35},
         {{"1212121", "2121212", "2121212", "1212121", "1212121"}, 36}, '7', nullptr},
        {"a line on a full board without a winner",
         {{"121212.", "2121212", "1212121", "2121212", "1111222"}, 35},
         {{"1212121", "2121212", "1212121", "2121212", "1111222"}, 36}, '7', "a line of four stands but no one won"},
        {"lines of both players on a full board, player 2 winning",
         {{"121212.", "2121212", "1212121", "2121212", "1111222"}, 35},
         {{"1212121", "2121212", "1212121", "2121212", "1111222"}, 36, 2}, '7', nullptr},
        {"a cell of 3", {EMPTY, 1}, {{".......", ".......", ".......", ".......", "..3...."}, 2}, '3',
         "a cell holds neither 0, 1 nor 2"},
        {"a coin above a gap", {EMPTY, 1}, {{".......", ".......", ".......", "..1....", "......."}, 2}, '3',
         "a column has a gap below a coin"},
        {"a move not counted", {EMPTY, 1}, {ONE_IN_3, 1}, '3', "the coins on the board are not moveNumber - 1"},
        {"a winner without a line", {ONE_IN_3, 2}, {ONE_IN_3, 2, 1}, 'x',
         "player 1 won without being the only one with a line"},
        {"a line without a winner",
         {{".......", ".......", ".......", ".......", "111.222"}, 7},
         {{".......", ".......", ".......", ".......", "1111222"}, 8}, '4', "a line of four stands but no one won"},
        {"two coins at once", {EMPTY, 1}, {{".......", ".......", ".......", ".......", "..12..."}, 3}, '3',
         "the game changed other than by one move"},
        {"a coin in another column", {EMPTY, 1}, {ONE_IN_3, 2}, '4', "a coin landed in a column other than the key's"},
        {"a coin of the other player", {EMPTY, 1}, {{".......", ".......", ".......", ".......", "..2...."}, 2},
         '3', "a coin of the player not on the move was dropped"},
    };
    for (const auto& c : cases) {
        GameWatch watch{boardFromPicture(c.before.board), c.before.moveNumber};
        const char* broken = checkGame(stateAt(c.after), watch, static_cast<std::uint8_t>(c.lastKey));
        // Compared as strings, because EXPECT_EQ on two char pointers would compare addresses, and
        // a null pointer cannot make a std::string.
        EXPECT_EQ(std::string(broken ? broken : "all holds"), std::string(c.broken ? c.broken : "all holds"))
            << c.name;
        // The watch must take over the new state even when a check failed, so that the next call
        // compares with this wait.
        EXPECT_EQ(watch.moveNumber, c.after.moveNumber) << c.name;
    }
}

}  // namespace
