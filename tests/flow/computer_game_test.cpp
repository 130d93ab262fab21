// Games against the computer on the scripted host, in both editions: the computer's name
// and colour as if typed, its pause before each coin and the keys that pause drops, the
// results of either side, a draw, the replay prompt and the quit key. Without the option
// the game is the game of two people, pause-free.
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
// game goes where the test wants it to.
std::string_view plannedColumns;
std::size_t plannedMove = 0;

int plannedColumn(const Board&) { return plannedColumns.at(plannedMove++) - '0'; }

void planComputer(std::string_view columns) {
    plannedColumns = columns;
    plannedMove = 0;
}

// A text game against the computer, with the screen at every pause besides every key wait.
struct ComputerRun : GameRun {
    std::vector<TextScreen> pauseScreens;

    explicit ComputerRun(std::string_view computerColumns) {
        planComputer(computerColumns);
        edition.computerColumn = &plannedColumn;
        host.onPause(&ComputerRun::recordPause, this);
    }

private:
    static void recordPause(void* run, std::size_t) {
        static_cast<ComputerRun*>(run)->pauseScreens.push_back(textScreen());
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
        EXPECT_EQ(run.host.pauses(), computerMoves.size());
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
    for (const ComputerLevel level : {ComputerLevel::Easy, ComputerLevel::Good, ComputerLevel::Perfect}) {
        seedComputer(3);
        GameRun run;
        run.edition.computerColumn = columnChooserOf(level);
        run.type("Ann\r");
        // The human fills the columns from the left; a full column is refused and the key
        // after it acknowledges the message.
        for (int round = 0; round < 5; ++round) run.type("1234567");
        run.type("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
        const bool prompted = std::any_of(run.waits().begin(), run.waits().end(), [](const WaitRecord& wait) {
            return screenText(wait.text).find(ENGLISH_PROMPT) != std::string::npos;
        });
        EXPECT_TRUE(prompted) << "level " << static_cast<int>(level) << "\n" << boardPicture(run.state.board);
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

    explicit GraphicsComputerRun(std::string_view computerColumns) {
        planComputer(computerColumns);
        host.onPause([](void* run, std::size_t) { static_cast<GraphicsComputerRun*>(run)->pauseShots.push_back(framebuffer()); },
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

TEST(ComputerGame, InTheGraphicsEditionAWinEndsWithEnterAndTheReplayAnswerIsALine) {
    GraphicsComputerRun run("4444");
    run.type("2Ann\r1267");
    const std::size_t announcedAt = run.nextKey();
    run.type("\r");
    const std::size_t promptAt = run.nextKey();
    run.type("yes\r");

    EXPECT_EQ(run.play(Language::English), GAME_RETURNED);
    EXPECT_EQ(run.state.winner, 2);
    EXPECT_EQ(run.host.pauses(), 4u);
    EXPECT_EQ(screenText(run.textAt(announcedAt)), "Computer has won this game!\nAnn has no chance.");
    EXPECT_EQ(screenText(run.textAt(promptAt)), ENGLISH_PROMPT);
}

}  // namespace
