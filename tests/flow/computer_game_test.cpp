// Games against the computer on the scripted host, in both editions: the computer's name
// and colour as if typed, its turn shown before it thinks, its pause before each coin with
// its thinking counted in and the keys that pause drops, the results of either side, a
// draw, the replay prompt and the quit key. Without the option the game is the game of two
// people, pause-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "computer/levels.h"
#include "computer/random.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/devices.h"
#include "tests/flow/game_test_support.h"

namespace {

// The computer of these tests plays the columns it is given, one per move, so that each
// game goes where the test wants it to. Each move it thinks for the time it is given, on the
// host's virtual clock, and notes how often the host had presented at once when it began.
struct PlannedComputer {
    std::string_view columns;
    std::size_t move = 0;
    ScriptedHost* host = nullptr;
    int thinkingMilliseconds = 0;
    std::vector<std::size_t> presentsNowWhenAsked;
};
PlannedComputer planned;

int plannedColumn(const Board&) {
    planned.presentsNowWhenAsked.push_back(planned.host->presentsNow());
    planned.host->advanceClock(planned.thinkingMilliseconds);
    return planned.columns.at(planned.move++) - '0';
}

void planComputer(ScriptedHost& host, std::string_view columns, int thinkingMilliseconds) {
    planned = {columns, 0, &host, thinkingMilliseconds, {}};
}

// A text game against the computer, with the screen at every pause and at every present at
// once besides every key wait.
struct ComputerRun : GameRun {
    std::vector<TextScreen> pauseScreens;
    std::vector<TextScreen> shownScreens;

    explicit ComputerRun(std::string_view computerColumns, int thinkingMilliseconds = 0) {
        planComputer(host, computerColumns, thinkingMilliseconds);
        edition.computerColumn = &plannedColumn;
        host.onPause([](void* run, std::size_t) { static_cast<ComputerRun*>(run)->pauseScreens.push_back(textScreen()); },
                     this);
        host.onPresentNow(
            [](void* run, std::size_t) { static_cast<ComputerRun*>(run)->shownScreens.push_back(textScreen()); }, this);
    }
};

// The odd and the even moves of a game given as the columns played in turn.
std::string movesOf(std::string_view columns, std::size_t first) {
    std::string moves;
    for (std::size_t i = first; i < columns.size(); i += 2) moves += columns[i];
    return moves;
}

constexpr std::string_view ENGLISH_PROMPT = "One`s more? [Y/N]";

TEST(ComputerGame, TheComputersNameStandsBehindItsPromptAsIfTyped) {
    // Only a warning waits with the names on the screen: a player who calls themselves
    // Computer gets it, and sees what two people typing that name would see.
    for (const Language language : {Language::English, Language::German}) {
        ComputerRun run("1");
        run.type("Computer\r");
        const std::size_t warningAt = run.nextKey();
        run.type("x");
        EXPECT_EQ(run.play(language), SCRIPT_ENDED);

        GameRun people;
        people.names("Computer", "Computer");
        const std::size_t peopleWarningAt = people.nextKey();
        people.type("x");
        EXPECT_EQ(people.play(language), SCRIPT_ENDED);

        EXPECT_EQ(run.state.playerName[1].view(), "Computer");
        EXPECT_EQ(screenText(run.screenAt(warningAt)), screenText(people.screenAt(peopleWarningAt)));
        EXPECT_EQ(cursorOf(run.screenAt(warningAt)), cursorOf(people.screenAt(peopleWarningAt)));
    }
    ComputerRun run("1");
    run.type("Ann\r");
    const std::size_t firstMoveAt = run.nextKey();
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
    EXPECT_EQ(run.state.playerName[1].view(), "Computer");
    EXPECT_EQ(rowsText(run.screenAt(firstMoveAt), 14, 15), "Round: 1\nYour turn Ann");
}

TEST(ComputerGame, TheComputerIsShownOnTheMoveForHalfASecondAfterTheHumansCoin) {
    ComputerRun run("3");
    run.type("Ann\r4");
    const std::size_t secondTurnAt = run.nextKey();
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

    ASSERT_EQ(run.host.pauses(), 1u);
    EXPECT_EQ(run.host.pausedMilliseconds(), 500);
    const TextScreen& paused = run.pauseScreens.at(0);
    EXPECT_EQ(boardShown(paused), "0000000\n0000000\n0000000\n0000000\n0001000\n");
    EXPECT_EQ(rowsText(paused, 14, 15), "Round: 2\nYour turn Computer");
    EXPECT_EQ(boardShown(run.screenAt(secondTurnAt)), "0000000\n0000000\n0000000\n0000000\n0021000\n");
    EXPECT_EQ(rowsText(run.screenAt(secondTurnAt), 14, 15), "Round: 3\nYour turn Ann");
}

TEST(ComputerGame, TheHumansCoinAndTheComputersTurnAreShownBeforeItThinks) {
    ComputerRun run("3");
    run.type("Ann\r4");
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

    ASSERT_EQ(run.shownScreens.size(), 1u);
    EXPECT_EQ(planned.presentsNowWhenAsked, std::vector<std::size_t>{1});
    const TextScreen& shown = run.shownScreens[0];
    EXPECT_EQ(boardShown(shown), "0000000\n0000000\n0000000\n0000000\n0001000\n");
    EXPECT_EQ(rowsText(shown, 14, 15), "Round: 2\nYour turn Computer");
}

// However long the computer thinks, it is shown on the move for half a second at least: the
// pause waits for what is left of it, and pauses with nothing left all the same. The keys
// typed while it thinks wait in the host for the pause, as those typed during the pause do,
// and the pause drops them either way.
TEST(ComputerGame, TheComputersThinkingCountsIntoItsPause) {
    const struct {
        int thinking;
        long paused;
    } cases[] = {{0, 500}, {200, 300}, {499, 1}, {500, 0}, {1700, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thinking);
        ComputerRun run("33", c.thinking);
        run.type("Ann\r4");
        run.host.typeDuringPause("11").typeDuringPause(std::string_view("\0", 1));
        run.type("5");
        const std::size_t thirdTurnAt = run.nextKey();
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

        EXPECT_EQ(run.host.pauses(), 2u);
        EXPECT_EQ(run.host.pausedMilliseconds(), 2 * c.paused);
        EXPECT_EQ(run.host.droppedKeys(), 3u);
        EXPECT_EQ(boardShown(run.screenAt(thirdTurnAt)), "0000000\n0000000\n0000000\n0020000\n0021100\n");
    }
}

TEST(ComputerGame, KeysPressedDuringThePauseAreDropped) {
    // Stray digits and a key without a character during the computer's move; the human's
    // next move is the key after them.
    ComputerRun run("33");
    run.type("Ann\r4");
    run.host.typeDuringPause("11").typeDuringPause(std::string_view("\0", 1));
    run.type("5");
    const std::size_t thirdTurnAt = run.nextKey();
    EXPECT_EQ(run.play(Language::German), SCRIPT_ENDED);

    EXPECT_EQ(run.host.pauses(), 2u);
    EXPECT_EQ(run.host.droppedKeys(), 3u);
    // The waits for keys: the name's four, the two moves and the third move's.
    EXPECT_EQ(run.waits().size(), 7u);
    EXPECT_EQ(boardShown(run.screenAt(thirdTurnAt)), "0000000\n0000000\n0000000\n0020000\n0021100\n");
}

struct ResultCase {
    const char* what;
    Language language;
    std::string_view columns;  // in turn, the human first
    Cell winner;
    std::string_view announcement;
};

TEST(ComputerGame, EitherSideWinsAndTheReplayPromptFollows) {
    const ResultCase cases[] = {
        {"the human in a column", Language::English, "1712171", 1,
         "Ann has won this game!\nComputer has no chance."},
        {"the computer in a row", Language::English, "14151627", 2,
         "Computer has won this game!\nAnn has no chance."},
        {"the computer, German", Language::German, "14151627", 2,
         "Computer hat das Spiel gewonnen!\nAnn hatte keine Chance."},
        {"the human with the board's last coin", Language::English, LAST_COIN_WINS, 1,
         "Ann has won this game!\nComputer has no chance."},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string computerMoves = movesOf(c.columns, 1);
        ComputerRun run(computerMoves);
        run.type("Ann\r").type(movesOf(c.columns, 0));
        const std::size_t announcedAt = run.nextKey();
        run.type("x");
        const std::size_t promptAt = run.nextKey();
        run.type("y");

        EXPECT_EQ(run.play(c.language), GAME_RETURNED);
        EXPECT_EQ(run.state.winner, c.winner);
        // A pause before each of the computer's coins, and its winning coin shown a moment.
        EXPECT_EQ(run.host.pauses(), computerMoves.size() + (c.winner == 2 ? 1 : 0));
        EXPECT_EQ(screenText(run.screenAt(announcedAt)), c.announcement);
        EXPECT_NE(screenText(run.screenAt(promptAt)).find(c.language == Language::English ? "[Y/N]" : "[J/N]"),
                  std::string::npos);
    }
}

TEST(ComputerGame, AFullBoardWithoutALineIsADrawAndNoEndsTheProgram) {
    const std::string computerMoves = movesOf(DRAWN_GAME, 1);
    ComputerRun run(computerMoves);
    run.type("Ann\r").type(movesOf(DRAWN_GAME, 0));
    const std::size_t drawAt = run.nextKey();
    run.type("x");
    const std::size_t promptAt = run.nextKey();
    run.type("n");
    const std::size_t farewellAt = run.nextKey();
    run.type("x");

    EXPECT_EQ(run.play(Language::English), 0);
    EXPECT_EQ(run.state.winner, 0);
    EXPECT_EQ(boardPicture(run.state.board), DRAWN_BOARD);
    EXPECT_EQ(run.host.pauses(), 17u);
    EXPECT_EQ(screenText(run.screenAt(drawAt)), "D R A W G A M E ! ! !");
    EXPECT_EQ(screenText(run.screenAt(promptAt)), ENGLISH_PROMPT);
    EXPECT_EQ(screenText(run.screenAt(farewellAt)), "Thank you for playing our game! See you later...");
}

TEST(ComputerGame, QAtTheHumansTurnEndsTheProgramAndWrongKeysAreTheHumansOwn) {
    ComputerRun run("44");
    run.type("Ann\r4Q");
    const std::size_t messageAt = run.nextKey();
    run.type("x9");
    const std::size_t fullAt = run.nextKey();
    run.type("xq");
    const std::size_t farewellAt = run.nextKey();
    run.type("x");

    EXPECT_EQ(run.play(Language::English), 0);
    EXPECT_EQ(run.host.pauses(), 1u);
    EXPECT_NE(screenText(run.screenAt(messageAt)).find("Your turn is impossible!!!"), std::string::npos);
    EXPECT_NE(screenText(run.screenAt(fullAt)).find("Your turn is impossible!!!"), std::string::npos);
    EXPECT_EQ(screenText(run.screenAt(farewellAt)), "Thank you for playing our game! See you later...");
}

// The levels themselves in the flow: whatever the seed, the game reaches a result.
TEST(ComputerGame, EveryLevelPlaysAWholeGameToTheReplayPrompt) {
    for (const ComputerLevel& level : COMPUTER_LEVELS) {
        seedComputer(3);
        GameRun run;
        run.edition.computerColumn = level.column;
        run.type("Ann\r");
        // The human fills the columns from the left; a full column is refused and the key
        // after it acknowledges the message.
        for (int round = 0; round < 5; ++round) run.type("1234567");
        run.type("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
        const bool prompted = std::any_of(run.waits().begin(), run.waits().end(), [](const WaitRecord& wait) {
            return screenText(wait.text).find(ENGLISH_PROMPT) != std::string::npos;
        });
        EXPECT_TRUE(prompted) << "level " << level.name << "\n" << boardPicture(run.state.board);
    }
}

TEST(ComputerGame, WithoutTheOptionBothPlayersTypeAndNothingPauses) {
    GameRun run;
    EXPECT_FALSE(playsComputer(run.edition));
    run.names("Ann", "Computer").type(DRAWN_GAME).type("xn");
    const std::size_t farewellAt = run.nextKey();
    run.type("x");

    EXPECT_EQ(run.play(Language::English), 0);
    EXPECT_EQ(run.host.pauses(), 0u);
    EXPECT_EQ(run.host.presentsNow(), 0u);
    EXPECT_EQ(run.host.keysLeft(), 0u);
    EXPECT_EQ(boardPicture(run.state.board), DRAWN_BOARD);
    EXPECT_EQ(screenText(run.screenAt(farewellAt)), "Thank you for playing our game! See you later...");
}

// The graphics edition: player 1 picks a colour; the computer takes the first colour of
// the table that is free.
struct GraphicsComputerRun : RecordingHost {
    GraphicsBoardView view;
    Edition edition{EditionKind::Graphics, &view, chooseColoursAgainstComputer, plannedColumn};
    GameState state;
    std::vector<Framebuffer> pauseShots;
    std::vector<Framebuffer> shownShots;

    explicit GraphicsComputerRun(std::string_view computerColumns) {
        planComputer(host, computerColumns, 0);
        host.onPause([](void* run, std::size_t) { static_cast<GraphicsComputerRun*>(run)->pauseShots.push_back(framebuffer()); },
                     this);
        host.onPresentNow(
            [](void* run, std::size_t) { static_cast<GraphicsComputerRun*>(run)->shownShots.push_back(framebuffer()); },
            this);
    }
    int play(Language language) {
        return runScript([&] { playGame(state, language, edition); });
    }
};

int pixelsOfColour(const Framebuffer& shot, Colour colour) {
    return static_cast<int>(std::count(shot.pixels.begin(), shot.pixels.end(), colour));
}

TEST(ComputerGame, InTheGraphicsEditionTheComputerTakesTheFirstFreeColour) {
    const struct {
        std::string_view keys;
        Colour first;
        Colour computer;
    } cases[] = {{"4", 4, 1}, {"1", 1, 2}, {"0x9", 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        GraphicsComputerRun run("1");
        run.type(c.keys);
        const std::size_t namesAt = run.nextKey();
        run.type("Ann\r4");
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

        EXPECT_EQ(run.state.playerColour[0], c.first);
        EXPECT_EQ(run.state.playerColour[1], c.computer);
        EXPECT_EQ(screenText(run.textAt(namesAt)), "Your name player 1:");
        // The computer's status shows in its colour while it pauses, over the human's coin.
        ASSERT_EQ(run.pauseShots.size(), 1u);
        EXPECT_GT(pixelsOfColour(run.pauseShots[0], c.computer), 0);
        EXPECT_EQ(run.state.playerName[1].view(), "Computer");
    }
}

TEST(ComputerGame, InTheGraphicsEditionTheHumansCoinAndTheComputersTurnAreShownBeforeItThinks) {
    // Red for the human, so that the computer takes blue.
    GraphicsComputerRun run("1");
    run.type("4Ann\r");
    const std::size_t firstMoveAt = run.nextKey();
    run.type("4");
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

    ASSERT_EQ(run.shownShots.size(), 1u);
    EXPECT_EQ(planned.presentsNowWhenAsked, std::vector<std::size_t>{1});
    const Framebuffer& shown = run.shownShots[0];
    // The left end of the outer circle of the coin in column 4, row 1.
    EXPECT_EQ(run.graphicsAt(firstMoveAt).at(281, 360), 0);
    EXPECT_EQ(shown.at(281, 360), 4);
    // The status panel shows the computer on the move, in its colour.
    EXPECT_EQ(pixelsOfColour(run.graphicsAt(firstMoveAt), 1), 0);
    EXPECT_GT(pixelsOfColour(shown, 1), 0);
    ASSERT_EQ(run.pauseShots.size(), 1u);
    EXPECT_TRUE(shown.pixels == run.pauseShots[0].pixels);
}

TEST(ComputerGame, InTheGraphicsEditionAWinEndsWithEnterAndTheReplayAnswerIsALine) {
    GraphicsComputerRun run("4444");
    run.type("2Ann\r1267");
    const std::size_t announcedAt = run.nextKey();
    run.type("\r");
    const std::size_t promptAt = run.nextKey();
    run.type("yes\r");

    EXPECT_EQ(run.play(Language::English), GAME_RETURNED);
    EXPECT_EQ(run.state.winner, 2);
    EXPECT_EQ(run.host.pauses(), 5u);
    EXPECT_EQ(screenText(run.textAt(announcedAt)), "Computer has won this game!\nAnn has no chance.");
    EXPECT_EQ(screenText(run.textAt(promptAt)), ENGLISH_PROMPT);
}

}  // namespace
