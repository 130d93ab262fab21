// Tests of the players' names in a game of the text edition: entry, equal names, long names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "flow/game_flow.h"
#include "tests/flow/game_test_support.h"

namespace {

// Checks how names are entered, compared, stored and shown, by scripting the keys of a text
// edition game and reading back the screen at chosen key positions. The names go in first, and
// equal ones bring a warning that takes one more key before move 1, so scripts with equal names
// need that extra key. Later tests play on from there, to a win with equal names and to a rejected
// move with names long enough to wrap. Stored names and the winner are read from the run's state
// after play().
struct NamesCase {
    Language language;
    std::string_view first;
    std::string_view second;
    std::string_view warning;  // empty when the names differ
};

TEST(GameNames, EqualNamesAreWarnedAboutAndTheWarningWaitsForAKeyThatIsNoMove) {
    // Names are compared exactly: a different case or a trailing blank makes them differ, while
    // two empty names count as equal.
    const NamesCase cases[] = {
        {Language::English, "Ann", "Ann", "it`s strange...same name?"},
        {Language::German, "Ann", "Ann", "schon komisch...dieselben Namen?"},
        {Language::English, "", "", "it`s strange...same name?"},
        {Language::German, "", "", "schon komisch...dieselben Namen?"},
        {Language::English, "Ann", "ann", ""},
        {Language::German, "Ann ", "Ann", ""},
    };
    for (const NamesCase& c : cases) {
        GameRun run;
        run.names(c.first, c.second);
        const std::size_t afterNames = run.nextKey();
        if (!c.warning.empty()) run.type("4");  // dismisses the warning only
        // Without a warning this is the same position as afterNames; with one it lies one key
        // later.
        const std::size_t firstMove = run.nextKey();

        EXPECT_EQ(run.play(c.language), SCRIPT_ENDED);

        const std::string label = std::string(c.first) + "/" + std::string(c.second);
        EXPECT_EQ(run.state.playerName[0].view(), c.first) << label;
        EXPECT_EQ(run.state.playerName[1].view(), c.second) << label;
        if (!c.warning.empty()) {
            const TextScreen& warned = run.screenAt(afterNames);
            EXPECT_EQ(rowText(warned, 3), c.warning) << label;
            // Rows 4 to 25 are 22 rows and so 21 line breaks, all blank under the warning.
            EXPECT_EQ(rowsText(warned, 4, 25), std::string(21, '\n')) << label;
            EXPECT_EQ(cursorOf(warned), (CursorPosition{1, 4})) << label;
        }
        // The 4 would be a legal move, so an empty board and move number 1 prove that it did no
        // more than dismiss the warning.
        EXPECT_EQ(boardShown(run.screenAt(firstMove)), EMPTY_BOARD) << label;
        EXPECT_EQ(run.state.moveNumber, 1) << label;
    }
}

TEST(GameNames, TheNamesAreTypedBehindTheirPromptsOneRowEach) {
    const struct {
        Language language;
        std::string_view firstPrompt;
        std::string_view bothRows;
        // One blank separates prompt and name: the English prompt has 19 characters, so typing
        // starts in column 21, and the German one has 20, giving column 22.
        int nameColumn;
    } cases[] = {
        {Language::English, "Your name player 1:", "Your name player 1: Ann\nYour name player 2:",
         21},
        {Language::German, "Dein Name Spieler 1:", "Dein Name Spieler 1: Ann\nDein Name Spieler 2:",
         22},
    };
    for (const auto& c : cases) {
        GameRun run;
        fillScreenWith('x');  // the set-up clears it
        run.type("Ann\r");
        const std::size_t secondName = run.nextKey();
        run.type("Ben\r");

        EXPECT_EQ(run.play(c.language), SCRIPT_ENDED);

        EXPECT_EQ(screenText(run.screenAt(0)), c.firstPrompt);
        EXPECT_EQ(cursorOf(run.screenAt(0)), (CursorPosition{c.nameColumn, 1}));
        EXPECT_EQ(screenText(run.screenAt(secondName)), c.bothRows);
        EXPECT_EQ(cursorOf(run.screenAt(secondName)), (CursorPosition{c.nameColumn, 2}));
    }
}

// With the same name twice the coins still alternate, and player 2 can win.
TEST(GameNames, WithEqualNamesTheCoinsAlternateAndEitherPlayerCanWin) {
    GameRun run;
    // The k dismisses the same-name warning; without it the 1 would be used up there and the moves
    // would shift by one.
    run.names("Ann", "Ann").type("k").type("12");
    const std::size_t thirdMove = run.nextKey();
    // Player 1 plays 1, 1 and 7, player 2 plays 3, 4 and 5. With the first two moves, player 1 has
    // three coins in column 1, one short of a line, when player 2 closes columns 2 to 5.
    run.type("131475");  // player 2 completes row 1 from column 2 to 5
    const std::size_t announcedAt = run.nextKey();
    run.type("k");

    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

    EXPECT_EQ(boardShown(run.screenAt(thirdMove)), "0000000\n0000000\n0000000\n0000000\n1200000\n");
    EXPECT_EQ(rowsText(run.screenAt(thirdMove - 1), 14, 15), "Round: 2\nYour turn Ann");
    // The announcement names Ann as both winner and loser, so the winner's number is what tells
    // the two players apart.
    EXPECT_EQ(run.state.winner, 2);
    EXPECT_EQ(screenText(run.screenAt(announcedAt)), "Ann has won this game!\nAnn has no chance.");
}

// The line input takes 126 characters; long names wrap on the status lines, and the move
// error message stands after them.
struct LongNameCase {
    const char* label;
    Language language;
    std::size_t length;
    // While the key acknowledging a rejected move is awaited: rows 15 to 17.
    std::string rows15To17;
};

TEST(GameNames, LongNamesWrapAndTheMoveErrorFollowsThem) {
    const std::string name126 = nameOfLength(126);
    const std::string name70 = nameOfLength(70);
    const std::string name69 = nameOfLength(69);
    const std::string germanStart = std::string(19, ' ') + "Dein Zug ";
    // Rows hold 80 characters. "Your turn " takes 10, so 70 characters of name fill the row
    // exactly, the cursor wraps, and the line end then leaves row 16 blank; with 69 the message
    // moves up to row 16. The German start takes 28, leaving 52 for the name; the other 74, two
    // blanks and "Dein" fill the next row, which splits the message.
    const LongNameCase cases[] = {
        {"English, 126 characters", Language::English, 126,
         "Your turn " + name126.substr(0, 70) + "\n" + name126.substr(70) +
             "\nYour turn is impossible!!!"},
        {"English, 70 characters", Language::English, 70,
         "Your turn " + name70 + "\n\nYour turn is impossible!!!"},
        {"English, 69 characters", Language::English, 69,
         "Your turn " + name69 + "\nYour turn is impossible!!!\n"},
        {"German, 126 characters", Language::German, 126,
         germanStart + name126.substr(0, 52) + "\n" + name126.substr(52) +
             "  Dein\n Zug ist nicht möglich!!!"},
    };
    for (const LongNameCase& c : cases) {
        GameRun run;
        // At the limit three more letters are typed, which must be missing from both the stored
        // name and the screen.
        const std::string typed = nameOfLength(c.length) + (c.length == 126 ? "XYZ" : "");
        run.names(typed, "Ben").type("x");
        const std::size_t acknowledgeAt = run.nextKey();

        EXPECT_EQ(run.play(c.language), SCRIPT_ENDED) << c.label;

        EXPECT_EQ(run.state.playerName[0].view(), nameOfLength(c.length)) << c.label;
        EXPECT_EQ(rowsText(run.screenAt(acknowledgeAt), 15, 17), c.rows15To17) << c.label;
    }
}

}  // namespace
