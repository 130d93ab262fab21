// Tests that the soak's and the fuzzers' checks of a running game catch what they are for:
// each broken game is flagged with its own reason, and what the rules allow passes, in games
// of two people and against the computer on either side.
#include "tests/soak/game_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/rules/board_picture.h"

namespace {

// Builds small positions by hand and runs checkGame and checkPause on them, comparing the reason
// returned, word for word, with the one expected. A Moment is a position in brief: stateAt turns
// it into the GameState under check, and for checkGame an earlier Moment fills the GameWatch that
// stands for the last wait. The first and third tests walk tables of cases, each with a fresh
// watch, so their cases do not depend on each other. The second calls checkGame twice on one
// watch, and there the order matters. Since the checks stop at the first broken rule, a case must
// satisfy those tested before its own.
struct Moment {
    BoardPicture board;
    // The number of the move about to be made, so one more than the coins on the board: ONE_IN_3
    // goes with 2. During the set-up it is 0, with an empty board.
    std::uint8_t moveNumber;
    // Most positions have no winner, so a case names one only as a third value, as in {ONE_IN_3,
    // 2, 1}.
    std::uint8_t winner = 0;
};

PlayerName nameOf(std::string_view text) {
    PlayerName name;
    name.assign(text);
    return name;
}

// The computer's side bears its name, as the flow gives it.
GameState stateAt(const Moment& m, std::uint8_t computerPlayer = 0) {
    GameState state;
    state.board = boardFromPicture(m.board);
    state.moveNumber = m.moveNumber;
    state.winner = m.winner;
    // The guard also protects the index below: players count from 1 and playerName from 0, so
    // player 2 is playerName[1], and 0 would reach before the array.
    if (computerPlayer != 0) {
        state.playerName[computerPlayer - 1] = nameOf(COMPUTER_PLAYER_NAME);
        // Set whoever is on the move, so a pause on the other player's turn has to be caught by
        // the move number, not by the name.
        state.nameOnMove = state.playerName[computerPlayer - 1];
    }
    return state;
}

// Turns null into words, because a std::string must not be built from a null pointer, and makes
// the comparison one of text instead of addresses.
std::string said(const char* broken) { return broken ? broken : "all holds"; }

// The strings run from the top row down, so the last one is row 1, where the first coin of a
// column lands.
constexpr BoardPicture EMPTY = {".......", ".......", ".......", ".......", "......."};
constexpr BoardPicture ONE_IN_3 = {".......", ".......", ".......", ".......", "..1...."};
constexpr BoardPicture ONE_IN_3_TWO_IN_4 = {".......", ".......", ".......", ".......", "..12..."};
// Player 1 to move with three in a row, player 2 with three in a row beside.
constexpr BoardPicture BEFORE_WINS = {".......", ".......", ".......", "1......", "1.1222."};

TEST(GameChecks, FlagEachBrokenRuleAndPassWhatTheRulesAllow) {
    const struct {
        const char* name;
        // Only the board and move number of `before` reach the watch; its winner is not used.
        // `after` becomes the whole state under check.
        Moment before, after;
        // Counts only when a coin of the player at the keys fell: the computer's first coin passes
        // with '\r', as no column is compared.
        char lastKey;
        const char* broken;  // null: all holds
        std::uint8_t computer = 0;  // the computer's side; 0: two people
        // For the computer, one per coin and one more after a winning coin: its winning reply
        // needs 2, an ordinary reply 1.
        std::size_t pauses = 0;     // the host's pauses since the last wait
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
        {"two coins at once", {EMPTY, 1}, {ONE_IN_3_TWO_IN_4, 3}, '3', "the game changed other than by one move"},
        {"a coin in another column", {EMPTY, 1}, {ONE_IN_3, 2}, '4', "a coin landed in a column other than the key's"},
        {"a coin of the other player", {EMPTY, 1}, {{".......", ".......", ".......", ".......", "..2...."}, 2},
         '3', "a coin of the player not on the move was dropped"},
        {"a pause of two people", {EMPTY, 1}, {ONE_IN_3, 2}, '3', "a game of two people paused", 0, 1},

        {"the computer's reply", {EMPTY, 1}, {ONE_IN_3_TWO_IN_4, 3}, '3', nullptr, 2, 1},
        {"the computer's reply in the same column", {EMPTY, 1},
         {{".......", ".......", ".......", "..2....", "..1...."}, 3}, '3', nullptr, 2, 1},
        {"the computer's first coin when it starts", {EMPTY, 0}, {ONE_IN_3, 2}, '\r', nullptr, 1, 1},
        {"the computer's winning reply", {BEFORE_WINS, 7},
         {{".......", ".......", ".......", "1......", "1112222"}, 9, 2}, '2', nullptr, 2, 2},
        {"the winning coin of the player at the keys", {{".......", ".......", ".......", ".......", "111.222"}, 7},
         {{".......", ".......", ".......", ".......", "1111222"}, 8, 1}, '4', nullptr, 2, 0},
        {"the computer's reply without its pause", {EMPTY, 1}, {ONE_IN_3_TWO_IN_4, 3}, '3',
         "the computer's pauses do not match its coins", 2, 0},
        {"the computer's winning coin without its second pause", {BEFORE_WINS, 7},
         {{".......", ".......", ".......", "1......", "1112222"}, 9, 2}, '2',
         "the computer's pauses do not match its coins", 2, 1},
        {"a pause without a coin", {ONE_IN_3_TWO_IN_4, 3}, {ONE_IN_3_TWO_IN_4, 3}, 'x',
         "the computer's pauses do not match its coins", 2, 1},
        {"no reply", {EMPTY, 1}, {ONE_IN_3, 2}, '3', "the computer did not reply before the next wait", 2, 0},
        {"the computer's coin alone after the first move", {ONE_IN_3, 2}, {ONE_IN_3_TWO_IN_4, 3}, '3',
         "the computer moved without a move of the player at the keys before it", 2, 1},
        {"the coin of the player at the keys after the computer's", {EMPTY, 1}, {ONE_IN_3_TWO_IN_4, 3}, '4',
         "a coin of the player at the keys fell after the computer's without a wait", 1, 1},
        {"the reply for the wrong player", {EMPTY, 1}, {{".......", ".......", ".......", ".......", "..11..."}, 3},
         '3', "a coin of the player not on the move was dropped", 2, 1},
        {"the reply below the coin it answers", {EMPTY, 1},
         {{".......", ".......", ".......", "..1....", "..2...."}, 3}, '3',
         "the computer's coin fell below the coin it replied to", 2, 1},
        {"the reply to a coin in another column", {EMPTY, 1}, {ONE_IN_3_TWO_IN_4, 3}, '4',
         "a coin landed in a column other than the key's", 2, 1},
        {"three coins at once", {EMPTY, 1}, {{".......", ".......", ".......", ".......", "..121.."}, 4}, '3',
         "the game changed other than by one move", 2, 2},
    };
    for (const auto& c : cases) {
        // The count of pauses starts at 10, not 0, so that the check has to work with the
        // difference since the last wait and not with the total.
        GameWatch watch{boardFromPicture(c.before.board), c.before.moveNumber, c.computer, 10};
        // For "the computer's reply", the move number goes from 1 to 3 and two cells change. Move
        // 1 is player 1's coin in column 3, matching the key '3', and move 2 is the computer's.
        // One computer coin without a win asks for one pause, and 11 - 10 gives it.
        const char* broken = checkGame(stateAt(c.after, c.computer), watch, static_cast<std::uint8_t>(c.lastKey),
                                       10 + c.pauses);
        EXPECT_EQ(said(broken), said(c.broken)) << c.name;
        // Holds for the broken cases too: checkGame remembers the new state whatever it found, so
        // the next call compares with what was last seen.
        EXPECT_EQ(watch.moveNumber, c.after.moveNumber) << c.name;
        EXPECT_EQ(watch.pauses, 10 + c.pauses) << c.name;
    }
}

TEST(GameChecks, TheComputerPlaysUnderItsNameOnceTheNamesAreIn) {
    GameWatch watch{boardFromPicture(EMPTY), 0, 2, 0};
    // Without a computer passed, stateAt names nobody, though the watch says that the computer is
    // player 2. At move 0 that is allowed.
    GameState state = stateAt({EMPTY, 0});
    EXPECT_EQ(said(checkGame(state, watch, '\r', 0)), said(nullptr)) << "before the names";
    // An empty board at move 1 still keeps the count of coins and passes as the start of the move
    // loop, so the check gets as far as the name.
    state.moveNumber = 1;
    // Index 1 is player 2, the computer's side in this watch.
    state.playerName[1] = nameOf("Ben");
    EXPECT_EQ(said(checkGame(state, watch, '\r', 0)), said("the computer does not play under its name"));
}

TEST(GameChecks, APauseIsTheComputersTurnOrItsWinningCoin) {
    const struct {
        const char* name;
        Moment at;
        std::uint8_t computer;
        // Written as numbers, not through the constants of the header, so that changing a constant
        // there fails this test. Each wrong length is the right one for the other kind of pause,
        // which shows that the two are told apart.
        int milliseconds;
        const char* broken;
    } cases[] = {
        {"its turn", {ONE_IN_3, 2}, 2, 500, nullptr},
        {"its turn as player 1", {EMPTY, 1}, 1, 500, nullptr},
        {"its winning coin", {{".......", ".......", ".......", "1......", "1112222"}, 9, 2}, 2, 1000, nullptr},
        {"a turn of another length", {ONE_IN_3, 2}, 2, 1000, "the computer's turn lasts another time"},
        {"a winning coin standing for another time",
         {{".......", ".......", ".......", "1......", "1112222"}, 9, 2}, 2, 500,
         "the computer's winning coin stands for another time"},
        {"a game of two people", {ONE_IN_3, 2}, 0, 500, "a game of two people paused"},
        {"the other player's turn", {EMPTY, 1}, 2, 500, "the game paused with the computer not on the move"},
        {"the other player's win", {{".......", ".......", ".......", ".......", "1111222"}, 8, 1}, 2, 1000,
         "the game paused after a win that is not the computer's"},
        {"a broken board", {ONE_IN_3, 1}, 2, 500, "the coins on the board are not moveNumber - 1"},
    };
    for (const auto& c : cases) {
        // checkPause reads only the computer's side from the watch, so the board and the counts
        // can stay empty even where the state is far into a game.
        const GameWatch watch{{}, 0, c.computer, 0};
        EXPECT_EQ(said(checkPause(stateAt(c.at, c.computer), watch, c.milliseconds)), said(c.broken)) << c.name;
    }
    // A pause that passes in all else: one coin, move 2, player 2 on the move and the right
    // length. Only the name changed below can break it.
    GameState unnamed = stateAt({ONE_IN_3, 2}, 2);
    // playerName[1] still holds the computer's name, so this shows that the check looks at the
    // name on the move.
    unnamed.nameOnMove = nameOf("Ann");
    EXPECT_EQ(said(checkPause(unnamed, {{}, 0, 2, 0}, 500)), said("the computer's turn does not name it"));
}

}  // namespace
