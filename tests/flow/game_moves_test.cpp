// Tests of the move loop of the text edition: the turn screen, turn order, rejected keys, quitting.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "flow/game_flow.h"
#include "platform/keys.h"
#include "tests/flow/game_test_support.h"

namespace {

// Plays scripted games of the text edition and compares the screens they leave with expected text,
// cursor positions and boards. A test first queues keys on a GameRun, noting with nextKey() the
// position of a key whose screen matters, then calls play(), and afterwards looks up those screens
// with screenAt(). Positions must be taken while the script is being built, since each one depends
// on the keys queued before it. A script that runs out ends play() with SCRIPT_ENDED, which is the
// expected result wherever the game would still wait for a key.
constexpr std::string_view GRID_SPACER_ROW =
    "                ║     ║     ║     ║     ║     ║     ║     ║";

// Player 1 in column 4, player 2 in column 4, player 1 in column 3: the turn screen of
// move 4, Ben on the move.
TEST(GameMoves, ShowsTheExampleTurnScreenInBothLanguages) {
    // The expected rows are split around the grid's rows 3 to 13, which are the same in both
    // languages. English puts the move number below the grid in row 14, German beside it in row 2.
    struct Case {
        Language language;
        std::string rows1To2;
        std::string rows14To16;
        CursorPosition cursor;
    };
    // The German row 2 replaces the 16 leading blanks of the spacer row with 16 characters of move
    // number text. substr counts bytes, and the cut is right because those blanks take one byte
    // each. The German cursor stands in column 34: 19 blanks, the 12 characters of "Dein Zug Ben"
    // and two more blanks come before it.
    const Case cases[] = {
        {Language::English, "\n" + std::string(GRID_SPACER_ROW), "Round: 4\nYour turn Ben\n",
         {1, 16}},
        {Language::German, "\n    Zug-Nr: 4   " + std::string(GRID_SPACER_ROW.substr(16)),
         "\n" + std::string(19, ' ') + "Dein Zug Ben\n", {34, 15}},
    };
    for (const Case& c : cases) {
        GameRun run;
        run.names("Ann", "Ben").type("443");
        // No key is queued at this position, so the script ends there, and the screen looked up is
        // the one on which move 4 is awaited.
        const std::size_t fourthMove = run.nextKey();

        EXPECT_EQ(run.play(c.language), SCRIPT_ENDED);

        const TextScreen& screen = run.screenAt(fourthMove);
        EXPECT_EQ(rowsText(screen, 1, 2), c.rows1To2);
        EXPECT_EQ(rowsText(screen, 3, 13), EXAMPLE_GRID_ROWS_3_TO_13);
        EXPECT_EQ(rowsText(screen, 14, 16), c.rows14To16);
        // Nine rows joined by eight line breaks: everything below the status lines must be blank.
        EXPECT_EQ(rowsText(screen, 17, 25), std::string(8, '\n'));
        EXPECT_EQ(cursorOf(screen), c.cursor);
    }
}

TEST(GameMoves, PlayerOneOpensAndThePlayersTakeTurnsWithTheMoveNumberRising) {
    GameRun run;
    run.names("Ann", "Ben");
    const std::size_t firstMove = run.nextKey();
    run.type("1234");

    run.play(Language::English);

    const std::string_view expected[] = {
        "Round: 1\nYour turn Ann", "Round: 2\nYour turn Ben",
        "Round: 3\nYour turn Ann", "Round: 4\nYour turn Ben",
        "Round: 5\nYour turn Ann",
    };
    // Four keys give five screens, because the screen at firstMove + 4 is the one waiting for a
    // fifth move when the script ends.
    for (std::size_t move = 0; move < std::size(expected); ++move)
        EXPECT_EQ(rowsText(run.screenAt(firstMove + move), 14, 15), expected[move])
            << "move " << move + 1;
    EXPECT_EQ(boardShown(run.screenAt(firstMove)), EMPTY_BOARD);
    EXPECT_EQ(boardShown(run.screenAt(firstMove + 4)),
              "0000000\n0000000\n0000000\n0000000\n1212000\n");
}

// A rejected key: the message, one key that only acknowledges it, and the same move again.
struct RejectedKeyCase {
    const char* label;
    Language language;
    // Its length also tells who is on the move: after an even number of coins Ann, after an odd
    // number Ben.
    std::string_view setUp;  // columns played before the rejected key
    std::string_view rejected;
    SpecialKey extended;      // pressed instead when `rejected` is empty
    // The message row while the acknowledging key is awaited; empty for an extended key,
    // whose second code acknowledges the message without a wait.
    int messageRow;
    // In German the message continues the turn prompt's row, so the expected text starts with that
    // prompt; in English it has row 16 to itself.
    std::string messageRowText;
};

TEST(GameMoves, ARejectedKeyShowsItsMessageAndOffersTheSameMoveAgain) {
    const std::string germanAnn = std::string(19, ' ') + "Dein Zug Ann  ";
    const std::string germanBen = std::string(19, ' ') + "Dein Zug Ben  ";
    // Five coins fill a column, so "11111" makes the next 1 a rejected key and leaves Ben on the
    // move. The upper case Q is here because the quit key is the lower case letter.
    const RejectedKeyCase cases[] = {
        {"a letter", Language::English, "", "x", {}, 16, "Your turn is impossible!!!"},
        {"upper case Q", Language::English, "4", "Q", {}, 16, "Your turn is impossible!!!"},
        {"the digit 0", Language::German, "", "0", {}, 15, germanAnn + "Dein Zug ist nicht möglich!!!"},
        {"the digit 8", Language::English, "", "8", {}, 16, "Your turn is impossible!!!"},
        {"the digit 9", Language::German, "4", "9", {}, 15, germanBen + "Dein Zug ist nicht möglich!!!"},
        {"a blank", Language::English, "", " ", {}, 16, "Your turn is impossible!!!"},
        {"a full column", Language::English, "11111", "1", {}, 16,
         "Your turn is impossible, because the column is full!"},
        {"a full column", Language::German, "11111", "1", {}, 15,
         germanBen + "Dein Zug ist unmöglich, da die Spalte voll ist!"},
        {"a function key", Language::English, "4", "", SpecialKey::F1, 0, ""},
        {"the Delete key", Language::German, "", "", SpecialKey::Delete, 0, ""},
        {"the Page Down key", Language::English, "", "", SpecialKey::PageDown, 0, ""},
    };
    for (const RejectedKeyCase& c : cases) {
        GameRun run;
        run.names("Ann", "Ben").type(c.setUp);
        const std::size_t rejectedAt = run.nextKey();
        // The 5 would be a legal move, so if the game took it for more than an acknowledgement, a
        // coin in column 5 would make the later screen differ from the first.
        if (c.rejected.empty())
            run.host.press(c.extended);
        else
            run.type(c.rejected).type("5");  // a column digit, acknowledging only
        const std::size_t againAt = run.nextKey();
        run.type("6");

        EXPECT_EQ(run.play(c.language), SCRIPT_ENDED) << c.label;

        const TextScreen& before = run.screenAt(rejectedAt);
        const TextScreen& again = run.screenAt(againAt);
        if (c.messageRow != 0) {
            EXPECT_EQ(rowText(run.screenAt(rejectedAt + 1), c.messageRow), c.messageRowText)
                << c.label;
        }
        // Comparing the whole screen also shows that the message is gone and the move number has
        // not risen.
        EXPECT_EQ(screenText(again), screenText(before)) << c.label << ": the move offered again";
        EXPECT_EQ(cursorOf(again), cursorOf(before)) << c.label;

        // The next column digit is a move of the same player, counted once.
        const bool annOnMove = c.setUp.size() % 2 == 0;
        // A row of the board text is seven cells and a line break, so 4 * 8 + 5 = 37 is the bottom
        // cell of column 6. No set-up plays column 6, so the coin of the key 6 must land there.
        std::string afterMove = boardShown(before);
        afterMove[4 * 8 + 5] = annOnMove ? '1' : '2';
        EXPECT_EQ(boardShown(run.screenAt(againAt + 1)), afterMove) << c.label;
    }
}

TEST(GameMoves, AKeyThatAcknowledgesAMessageIsNeverAMoveNorTheQuitKey) {
    GameRun run;
    run.names("Ann", "Ben").type("x");
    const std::size_t acknowledgeAt = run.nextKey();
    run.type("q");
    const std::size_t againAt = run.nextKey();

    // Had the q been taken as the quit key, the game would have ended with exit code 0 instead of
    // running out of keys.
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

    EXPECT_EQ(rowText(run.screenAt(acknowledgeAt), 16), "Your turn is impossible!!!");
    EXPECT_EQ(rowsText(run.screenAt(againAt), 14, 16), "Round: 1\nYour turn Ann\n");
    EXPECT_EQ(boardShown(run.screenAt(againAt)), EMPTY_BOARD);
}

TEST(GameMoves, LowerCaseQEndsTheGameThroughTheFarewellWithExitCodeZero) {
    struct Case {
        Language language;
        std::string_view keysBeforeQuit;
        std::string_view farewell;
    };
    // In "4x5" the 4 is a move, the x is rejected and the 5 acknowledges the message, so the q
    // arrives as a key for move 2.
    const Case cases[] = {
        {Language::English, "", "Thank you for playing our game! See you later..."},
        {Language::German, "443", "Danke, dass ihr unser Spiel gespielt habt! Bis später..."},
        {Language::English, "4x5", "Thank you for playing our game! See you later..."},
    };
    for (const Case& c : cases) {
        GameRun run;
        run.names("Ann", "Ben").type(c.keysBeforeQuit).type("q");
        const std::size_t farewellKey = run.nextKey();
        run.type("k");

        EXPECT_EQ(run.play(c.language), 0) << c.keysBeforeQuit;

        EXPECT_EQ(screenText(run.screenAt(farewellKey)), c.farewell) << c.keysBeforeQuit;
        // The farewell waits for a key: the k must have been read before the program ended.
        EXPECT_EQ(run.host.keysLeft(), 0u) << c.keysBeforeQuit;
    }
}

}  // namespace
