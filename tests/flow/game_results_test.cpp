// Tests of how a game of the text edition ends: wins, draws, the replay prompt and a second game.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "flow/front_door.h"
#include "flow/game_flow.h"
#include "platform/keys.h"
#include "rules/lines.h"
#include "rules/moves.h"
#include "tests/flow/game_test_support.h"

namespace {

// The board after the columns were played in turn, player 1 first.
Board boardAfter(std::string_view columns) {
    // Value-initialisation sets each cell to 0, the digit that boardPicture shows for an empty
    // cell.
    Board board{};
    // The parity of the index gives the player: in "1212121" the indexes 0, 2, 4 and 6 put four
    // coins of player 1 into column 1. Nothing here stops at a finished line, so callers look for
    // one themselves.
    for (std::size_t move = 0; move < columns.size(); ++move)
        dropCoin(board, columns[move] - '0', move % 2 == 0 ? 1 : 2);
    return board;
}

// Leaves the judgement to the game's own findLine: a fresh GameState gets the board with `player`
// as its current player, and the answer is whether the winner found there is that player.
bool ownsALine(const Board& board, Cell player) {
    GameState state{};
    state.board = board;
    state.currentPlayer = player;
    findLine(state);
    return state.winner == player;
}

// Asks once for each player, since ownsALine enters just one of them as the current player.
bool anyLine(const Board& board) { return ownsALine(board, 1) || ownsALine(board, 2); }

// These texts are compared with the screen character by character, so the backticks belong to
// them.
constexpr std::string_view ENGLISH_PROMPT = "One`s more? [Y/N]";
constexpr std::string_view GERMAN_PROMPT = "Noch`n Spiel? [J/N]";
constexpr std::string_view ENGLISH_FAREWELL = "Thank you for playing our game! See you later...";
constexpr std::string_view GERMAN_FAREWELL =
    "Danke, dass ihr unser Spiel gespielt habt! Bis später...";

// `columns` is the whole game with the winning coin as its last character; `line` is a label for
// failure messages. `winner` has to agree with the length: seven coins end with player 1, eight
// with player 2.
struct WinCase {
    const char* line;
    Language language;
    std::string_view columns;
    Cell winner;
    std::string_view announcement;
    std::string_view replayPrompt;
};

TEST(GameResults, ALineOfFourIsAnnouncedAtOnceWinnerFirstAndThenTheReplayPromptFollows) {
    // In "77171727" player 2 drops the coins at indexes 1, 3, 5 and 7 on player 1's first coin in
    // column 7, so the four stand in rows 2 to 5. In "12233434474" the last coin puts player 1 on
    // row 4 of column 4, above row 1 of column 1, row 2 of column 2 and row 3 of column 3.
    const WinCase cases[] = {
        {"vertical", Language::English, "1212121", 1,
         "Ann has won this game!\nBen has no chance.", ENGLISH_PROMPT},
        {"vertical in the top four rows", Language::German, "77171727", 2,
         "Ben hat das Spiel gewonnen!\nAnn hatte keine Chance.", GERMAN_PROMPT},
        {"horizontal", Language::German, "12131475", 2,
         "Ben hat das Spiel gewonnen!\nAnn hatte keine Chance.", GERMAN_PROMPT},
        {"rising diagonal", Language::English, "12233434474", 1,
         "Ann has won this game!\nBen has no chance.", ENGLISH_PROMPT},
        {"falling diagonal", Language::English, "3324221111", 2,
         "Ben has won this game!\nAnn has no chance.", ENGLISH_PROMPT},
        {"last coin of a full board", Language::English, LAST_COIN_WINS, 1,
         "Ann has won this game!\nBen has no chance.", ENGLISH_PROMPT},
    };
    for (const WinCase& c : cases) {
        // The script is checked before the game runs. Coins stay where they fell, so no line one
        // coin before the end means no line at an earlier move either.
        const std::string_view beforeLastCoin = c.columns.substr(0, c.columns.size() - 1);
        ASSERT_FALSE(anyLine(boardAfter(beforeLastCoin))) << c.line;
        ASSERT_TRUE(ownsALine(boardAfter(c.columns), c.winner)) << c.line;

        GameRun run;
        run.names("Ann", "Ben").type(c.columns);
        // nextKey gives the number of the key typed next, and screenAt shows the screen as it
        // stood while the program waited for that key. The call therefore has to stand between the
        // two type calls.
        const std::size_t announcedAt = run.nextKey();
        // This key is also a column number: a game that went on after the line would take it as a
        // move, and the screen at promptAt would not be the prompt.
        run.type("4");
        const std::size_t promptAt = run.nextKey();
        run.type("y");

        EXPECT_EQ(run.play(c.language), GAME_RETURNED) << c.line;

        EXPECT_EQ(run.state.winner, c.winner) << c.line;
        EXPECT_EQ(screenText(run.screenAt(announcedAt)), c.announcement) << c.line;
        // The two lines of the announcement leave the cursor at the start of row 3, the one-line
        // prompt further down leaves it on row 2.
        EXPECT_EQ(cursorOf(run.screenAt(announcedAt)), (CursorPosition{1, 3})) << c.line;
        EXPECT_EQ(screenText(run.screenAt(promptAt)), c.replayPrompt) << c.line;
        EXPECT_EQ(cursorOf(run.screenAt(promptAt)), (CursorPosition{1, 2})) << c.line;
    }
}

TEST(GameResults, A35thCoinWithoutALineIsADrawFollowedStraightByTheReplayPrompt) {
    const Board drawn = boardAfter(DRAWN_GAME);
    ASSERT_EQ(boardPicture(drawn), DRAWN_BOARD);
    ASSERT_FALSE(anyLine(drawn));  // and so no line at any move before

    const struct {
        Language language;
        std::string_view lastTurn;
        std::string_view draw;
        std::string_view prompt;
        std::string_view farewell;
    } cases[] = {
        {Language::English, "Round: 35\nYour turn Ann", "D R A W G A M E ! ! !", ENGLISH_PROMPT,
         ENGLISH_FAREWELL},
        {Language::German, "Zug-Nr: 35", "U N E N T S C H I E D E N ! ! !", GERMAN_PROMPT,
         GERMAN_FAREWELL},
    };
    for (const auto& c : cases) {
        GameRun run;
        // After 34 coins the game waits for the 35th. Its index, 34, is even, so the turn is
        // player 1's, which is why the English case expects Ann. The one character left, a 6, is
        // typed separately.
        run.names("Ann", "Ben").type(DRAWN_GAME.substr(0, 34));
        const std::size_t lastTurnAt = run.nextKey();
        run.type(DRAWN_GAME.substr(34));
        const std::size_t drawAt = run.nextKey();
        run.type("4");
        const std::size_t promptAt = run.nextKey();
        // A no ends the program with exit code 0 instead of returning from playGame. The farewell
        // waits for a key first, hence the "k".
        run.type("n");
        const std::size_t farewellAt = run.nextKey();
        run.type("k");

        EXPECT_EQ(run.play(c.language), 0);

        EXPECT_EQ(run.state.winner, 0);
        const TextScreen& lastTurn = run.screenAt(lastTurnAt);
        // The text is searched for, not compared whole, because the grid stands on the same
        // screen.
        EXPECT_NE(screenText(lastTurn).find(c.lastTurn), std::string::npos) << screenText(lastTurn);
        EXPECT_EQ(screenText(run.screenAt(drawAt)), c.draw);
        EXPECT_EQ(screenText(run.screenAt(promptAt)), c.prompt);
        EXPECT_EQ(run.state.board, drawn);
        // Column 6 is the last to fill: its top cell is still empty on the last turn.
        EXPECT_EQ(boardShown(lastTurn), "1122102\n" + std::string(DRAWN_BOARD.substr(8)));
        EXPECT_EQ(screenText(run.screenAt(farewellAt)), c.farewell);
    }
}

// Plays a short game to its replay prompt and answers it.
struct AnswerCase {
    Language language;
    // The last character is the answer that is accepted; those before it are wrong ones that make
    // the game ask again.
    std::string_view answers;
    int exitCode;
};

TEST(GameResults, YesInEitherLanguageReturnsToTheMenuAndNoEndsTheProgram) {
    const AnswerCase cases[] = {
        {Language::English, "y", GAME_RETURNED}, {Language::English, "Y", GAME_RETURNED},
        {Language::English, "j", GAME_RETURNED}, {Language::German, "J", GAME_RETURNED},
        {Language::German, "y", GAME_RETURNED},  {Language::German, "n", 0},
        {Language::English, "N", 0},             {Language::English, "xq\r y", GAME_RETURNED},
        {Language::German, "0j", GAME_RETURNED},
    };
    for (const AnswerCase& c : cases) {
        GameRun run;
        run.names("Ann", "Ben").type("1212121").type("4").type(c.answers);
        const std::size_t farewellAt = run.nextKey();
        // After a no this key dismisses the farewell. After a yes playGame has already returned,
        // so it stays unread and keysLeft is 1, which shows that nothing was read past the answer.
        run.type("k");

        EXPECT_EQ(run.play(c.language), c.exitCode) << c.answers;

        const std::size_t keysLeft = c.exitCode == 0 ? 0 : 1;
        EXPECT_EQ(run.host.keysLeft(), keysLeft) << c.answers << ": read up to the answer";
        // Only a no leads to the farewell; after a yes there was no wait for the key at
        // farewellAt, and so no screen to look up.
        if (c.exitCode == 0) {
            const std::string_view farewell =
                c.language == Language::English ? ENGLISH_FAREWELL : GERMAN_FAREWELL;
            EXPECT_EQ(screenText(run.screenAt(farewellAt)), farewell) << c.answers;
        }
    }
}

TEST(GameResults, AWrongReplayAnswerStaysVisibleWithThePromptAgainBelowIt) {
    const struct {
        Language language;
        std::string_view wrong;  // keys read as answers before the one awaited
        std::string_view screen;
    } cases[] = {
        {Language::English, "x", "One`s more? [Y/N]\nwrong input [Y/N]\nOne`s more? [Y/N]"},
        {Language::German, "q",
         "Noch`n Spiel? [J/N]\nfalsche Eingabe [J/N]\nNoch`n Spiel? [J/N]"},
        {Language::English, "x\r",
         "One`s more? [Y/N]\nwrong input [Y/N]\nOne`s more? [Y/N]\n"
         "wrong input [Y/N]\nOne`s more? [Y/N]"},
    };
    for (const auto& c : cases) {
        GameRun run;
        run.names("Ann", "Ben").type("1212121").type("4").type(c.wrong);
        const std::size_t answerAt = run.nextKey();
        run.type("y");

        EXPECT_EQ(run.play(c.language), GAME_RETURNED);

        const TextScreen& screen = run.screenAt(answerAt);
        EXPECT_EQ(screenText(screen), c.screen);
        // The first prompt leaves the cursor on row 2, and each wrong answer adds two lines, the
        // message and the prompt again: row 4 after "x", row 6 after "x" and Enter.
        EXPECT_EQ(cursorOf(screen), (CursorPosition{1, 2 + 2 * static_cast<int>(c.wrong.size())}));
    }
}

// The second code of a key without a character is one more wrong answer, without a wait.
TEST(GameResults, AKeyWithoutACharacterAtTheReplayPromptIsTwoWrongAnswers) {
    GameRun run;
    run.names("Ann", "Ben").type("1212121").type("4");
    // F1 is one key of the script but gives two codes, so the screen expected below is the one
    // that two wrong characters produce.
    run.host.press(SpecialKey::F1);
    const std::size_t answerAt = run.nextKey();
    run.type("y");

    EXPECT_EQ(run.play(Language::English), GAME_RETURNED);

    EXPECT_EQ(screenText(run.screenAt(answerAt)),
              "One`s more? [Y/N]\nwrong input [Y/N]\nOne`s more? [Y/N]\n"
              "wrong input [Y/N]\nOne`s more? [Y/N]");
}

TEST(GameResults, ManyWrongReplayAnswersScrollTheScreenAtTheBottom) {
    GameRun run;
    run.names("Ann", "Ben").type("1212121").type("4").type(std::string(13, 'x'));
    const std::size_t answerAt = run.nextKey();
    run.type("Y");

    EXPECT_EQ(run.play(Language::English), GAME_RETURNED);

    // 27 lines written: the last 24 stand on rows 1 to 24, row 25 is blank.
    const TextScreen& screen = run.screenAt(answerAt);
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(rowText(screen, row), row % 2 == 1 ? "wrong input [Y/N]" : "One`s more? [Y/N]")
            << "row " << row;
    EXPECT_EQ(rowText(screen, 25), "");
    EXPECT_EQ(cursorOf(screen), (CursorPosition{1, 25}));
}

// Yes leads back to the menu; the next start key asks for names again and starts afresh.
TEST(GameResults, AnotherGameStartsFromTheMenuWithNewNamesAndAnEmptyBoard) {
    GameRun run;
    // The run goes through runProgram, not playGame, because the menu belongs to the former: "e"
    // chooses English and "s" starts the game, before the names are asked for.
    run.type("e").type("s").names("Ann", "Ben").type("1212121").type("4").type("y");
    const std::size_t menuAt = run.nextKey();
    run.type("s");
    const std::size_t namesAt = run.nextKey();
    run.names("Cy", "Dee");
    const std::size_t firstMoveAt = run.nextKey();
    // Given at the first move, this key ends the second game and leads to the farewell without a
    // result.
    run.type("q");
    const std::size_t farewellAt = run.nextKey();
    run.type("k");

    EXPECT_EQ(run.runScript([&] { runProgram(run.state, run.edition); }), 0);

    EXPECT_EQ(rowText(run.screenAt(menuAt), 4), "_s_tart game");
    EXPECT_EQ(screenText(run.screenAt(namesAt)), "Your name player 1:");
    const TextScreen& firstMove = run.screenAt(firstMoveAt);
    EXPECT_EQ(boardShown(firstMove), EMPTY_BOARD);
    // The first game ended at its seventh coin, so round 1 with Cy to move shows that the move
    // count and the turn were reset along with the board.
    EXPECT_EQ(rowsText(firstMove, 14, 15), "Round: 1\nYour turn Cy");
    EXPECT_EQ(screenText(run.screenAt(farewellAt)), ENGLISH_FAREWELL);
}

}  // namespace
