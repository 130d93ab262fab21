// Games against the computer on the scripted host, in both editions and with the computer on
// either side: its name and colour as if typed, its turn shown before it thinks, its pause
// before each coin with its thinking counted in and the keys that pause drops, its winning
// coin shown a moment before the result, the results of either side, a draw, the replay
// prompt, another game and the quit key. Without the option the game is the game of two
// people, pause-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "computer/levels.h"
#include "computer/random.h"
#include "flow/front_door.h"
#include "platform/devices.h"
#include "rules/moves.h"
#include "tests/flow/game_test_support.h"

namespace {

// The computer of these tests plays the columns it is given (which must outlive the game),
// one per move, so that each game goes where the test wants it to. Each move it thinks for the time it is given, on the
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

// The side the computer plays, and the moves of a game (its columns in turn, player 1 first)
// that fall to each side.
struct Side {
    const char* name;
    bool computerFirst;
    std::string computerMoves(std::string_view columns) const { return every(columns, computerFirst ? 0 : 1); }
    std::string humanMoves(std::string_view columns) const { return every(columns, computerFirst ? 1 : 0); }
    Cell computer() const { return computerFirst ? 1 : 2; }
    Cell human() const { return computerFirst ? 2 : 1; }

    static std::string every(std::string_view columns, std::size_t first) {
        std::string moves;
        for (std::size_t i = first; i < columns.size(); i += 2) moves += columns[i];
        return moves;
    }
};
constexpr Side SECOND{"the computer second", false};
constexpr Side FIRST{"the computer first", true};
constexpr std::array<Side, 2> SIDES = {SECOND, FIRST};

// The edition as the program builds it against the computer on that side, its moves planned.
template <class Build>
Edition withPlannedComputer(Build build, ScriptedHost& host, const Side& side, std::string_view columns,
                            int thinkingMilliseconds) {
    planned = {columns, 0, &host, thinkingMilliseconds, {}};
    Edition edition = build(StartOptions{&defaultComputerLevel(), side.computerFirst, 1, {}, {}});
    edition.computerColumn = &plannedColumn;
    return edition;
}

// A text game against the computer, with the screen at every pause and at every present at
// once besides every key wait.
struct ComputerRun : GameRun {
    std::vector<TextScreen> pauseScreens;
    std::vector<TextScreen> shownScreens;

    explicit ComputerRun(const Side& side, std::string_view computerColumns, int thinkingMilliseconds = 0) {
        edition = withPlannedComputer(textEdition, host, side, computerColumns, thinkingMilliseconds);
        host.onPause([](void* run, std::size_t) { static_cast<ComputerRun*>(run)->pauseScreens.push_back(textScreen()); },
                     this);
        host.onPresentNow(
            [](void* run, std::size_t) { static_cast<ComputerRun*>(run)->shownScreens.push_back(textScreen()); }, this);
    }
};

constexpr std::string_view ENGLISH_PROMPT = "One`s more? [Y/N]";
constexpr std::string_view FAREWELL = "Thank you for playing our game! See you later...";

TEST(ComputerGame, TheComputersNameStandsBehindItsPromptAsIfTyped) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        ComputerRun run(side, "1");
        const std::size_t nameAt = run.nextKey();
        run.type("Ann\r");
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
        EXPECT_EQ(run.state.playerName[side.computer() - 1].view(), "Computer");
        EXPECT_EQ(run.state.playerName[side.human() - 1].view(), "Ann");
        EXPECT_EQ(screenText(run.screenAt(nameAt)),
                  side.computerFirst ? "Your name player 1: Computer\nYour name player 2:" : "Your name player 1:");

        // Only a warning waits with both names on the screen: a player who calls themselves
        // Computer gets it, and sees what two people typing that name would see.
        for (const Language language : {Language::English, Language::German}) {
            ComputerRun same(side, "1");
            same.type("Computer\r");
            const std::size_t warningAt = same.nextKey();
            same.type("x");
            EXPECT_EQ(same.play(language), SCRIPT_ENDED);

            GameRun people;
            people.names("Computer", "Computer");
            const std::size_t peopleWarningAt = people.nextKey();
            people.type("x");
            EXPECT_EQ(people.play(language), SCRIPT_ENDED);
            EXPECT_EQ(screenText(same.screenAt(warningAt)), screenText(people.screenAt(peopleWarningAt)));
            EXPECT_EQ(cursorOf(same.screenAt(warningAt)), cursorOf(people.screenAt(peopleWarningAt)));
        }
    }
}

// The computer's turn shows at once, over the human's coin, before it starts to think, and
// stays for the half second of its pause; then its coin drops and the human is on the move.
TEST(ComputerGame, TheComputerIsShownOnTheMoveBeforeItThinksAndForHalfASecond) {
    const struct {
        const Side& side;
        std::string_view humanKeys;
        std::string_view shownBoard, shownStatus, nextBoard, nextStatus;
    } cases[] = {
        {SECOND, "4", "0000000\n0000000\n0000000\n0000000\n0001000\n", "Round: 2\nYour turn Computer",
         "0000000\n0000000\n0000000\n0000000\n0021000\n", "Round: 3\nYour turn Ann"},
        {FIRST, "", "0000000\n0000000\n0000000\n0000000\n0000000\n", "Round: 1\nYour turn Computer",
         "0000000\n0000000\n0000000\n0000000\n0010000\n", "Round: 2\nYour turn Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side.name);
        ComputerRun run(c.side, "3");
        run.type("Ann\r").type(c.humanKeys);
        const std::size_t nextTurnAt = run.nextKey();
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

        ASSERT_EQ(run.shownScreens.size(), 1u);
        ASSERT_EQ(run.host.pauses(), 1u);
        EXPECT_EQ(planned.presentsNowWhenAsked, std::vector<std::size_t>{1});
        EXPECT_EQ(run.host.pausedMilliseconds(), 500);
        for (const TextScreen& screen : {run.shownScreens[0], run.pauseScreens.at(0)}) {
            EXPECT_EQ(boardShown(screen), c.shownBoard);
            EXPECT_EQ(rowsText(screen, 14, 15), c.shownStatus);
        }
        EXPECT_EQ(boardShown(run.screenAt(nextTurnAt)), c.nextBoard);
        EXPECT_EQ(rowsText(run.screenAt(nextTurnAt), 14, 15), c.nextStatus);
    }
}

// However long the computer thinks, it is shown on the move for half a second at least: the
// pause waits for what is left of it, and pauses with nothing left all the same. The keys
// typed while it thinks wait in the host for the pause, as those typed during the pause do,
// and the pause drops them either way: stray digits and a key without a character, so that
// the human's next move is the key after them.
TEST(ComputerGame, TheComputersThinkingCountsIntoItsPauseWhichDropsTheKeysTypedMeanwhile) {
    const struct {
        int thinking;
        long paused;
    } cases[] = {{0, 500}, {200, 300}, {499, 1}, {500, 0}, {1700, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thinking);
        ComputerRun run(SECOND, "33", c.thinking);
        run.type("Ann\r4");
        run.host.typeDuringPause("11").typeDuringPause(std::string_view("\0", 1));
        run.type("5");
        const std::size_t thirdTurnAt = run.nextKey();
        EXPECT_EQ(run.play(Language::German), SCRIPT_ENDED);

        EXPECT_EQ(run.host.pauses(), 2u);
        EXPECT_EQ(run.host.pausedMilliseconds(), 2 * c.paused);
        EXPECT_EQ(run.host.droppedKeys(), 3u);
        // The waits for keys: the name's four, the two moves and the third move's.
        EXPECT_EQ(run.waits().size(), 7u);
        EXPECT_EQ(boardShown(run.screenAt(thirdTurnAt)), "0000000\n0000000\n0000000\n0020000\n0021100\n");
    }
}

struct ResultCase {
    const char* what;
    const Side& side;
    Language language;
    std::string_view columns;  // in turn, player 1 first
    Cell winner;
    std::string_view announcement;
};

// The human never typed the computer's winning move: the board shows its coin for a second
// before the result, the keys typed meanwhile dropped. The human's own winning coin needs no
// such moment.
TEST(ComputerGame, EitherSideWinsTheComputersWinningCoinShownASecondAndTheReplayPromptFollows) {
    const ResultCase cases[] = {
        {"the human in a column", SECOND, Language::English, "1712171", 1,
         "Ann has won this game!\nComputer has no chance."},
        {"the computer in a row", SECOND, Language::English, "14151627", 2,
         "Computer has won this game!\nAnn has no chance."},
        {"the computer, German", SECOND, Language::German, "14151627", 2,
         "Computer hat das Spiel gewonnen!\nAnn hatte keine Chance."},
        {"the human with the board's last coin", SECOND, Language::English, LAST_COIN_WINS, 1,
         "Ann has won this game!\nComputer has no chance."},
        {"the human second in a row", FIRST, Language::English, "72736415", 2,
         "Ann has won this game!\nComputer has no chance."},
        {"the computer first in a row", FIRST, Language::English, "4151617", 1,
         "Computer has won this game!\nAnn has no chance."},
        {"the computer first with the board's last coin", FIRST, Language::German, LAST_COIN_WINS, 1,
         "Computer hat das Spiel gewonnen!\nAnn hatte keine Chance."},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string computerMoves = c.side.computerMoves(c.columns);
        ComputerRun run(c.side, computerMoves);
        run.type("Ann\r").type(c.side.humanMoves(c.columns));
        const bool computerWon = c.winner == c.side.computer();
        if (computerWon) run.host.typeDuringPause("q");
        const std::size_t announcedAt = run.nextKey();
        run.type("x");
        const std::size_t promptAt = run.nextKey();
        run.type("y");

        EXPECT_EQ(run.play(c.language), GAME_RETURNED);
        EXPECT_EQ(run.state.winner, c.winner);
        Board finalBoard{};
        for (std::size_t move = 0; move < c.columns.size(); ++move)
            dropCoin(finalBoard, c.columns[move] - '0', move % 2 == 0 ? 1 : 2);
        EXPECT_EQ(boardPicture(run.state.board), boardPicture(finalBoard));
        EXPECT_EQ(run.host.pauses(), computerMoves.size() + (computerWon ? 1 : 0));
        if (computerWon) {
            EXPECT_EQ(run.host.pausedMilliseconds(), 500 * static_cast<long>(computerMoves.size()) + 1000);
            EXPECT_EQ(boardShown(run.pauseScreens.back()), boardPicture(finalBoard));
            EXPECT_EQ(run.host.droppedKeys(), 1u);  // the "q" typed while the coin stood there
        }
        EXPECT_EQ(screenText(run.screenAt(announcedAt)), c.announcement);
        EXPECT_NE(screenText(run.screenAt(promptAt)).find(c.language == Language::English ? "[Y/N]" : "[J/N]"),
                  std::string::npos);
    }
}

TEST(ComputerGame, AFullBoardWithoutALineIsADrawAndNoEndsTheProgram) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        const std::string computerMoves = side.computerMoves(DRAWN_GAME);
        ComputerRun run(side, computerMoves);
        run.type("Ann\r").type(side.humanMoves(DRAWN_GAME));
        const std::size_t drawAt = run.nextKey();
        run.type("x");
        const std::size_t promptAt = run.nextKey();
        run.type("n");
        const std::size_t farewellAt = run.nextKey();
        run.type("x");

        EXPECT_EQ(run.play(Language::English), 0);
        EXPECT_EQ(run.state.winner, 0);
        EXPECT_EQ(boardPicture(run.state.board), DRAWN_BOARD);
        EXPECT_EQ(run.host.pauses(), computerMoves.size());
        EXPECT_EQ(screenText(run.screenAt(drawAt)), "D R A W G A M E ! ! !");
        EXPECT_EQ(screenText(run.screenAt(promptAt)), ENGLISH_PROMPT);
        EXPECT_EQ(screenText(run.screenAt(farewellAt)), FAREWELL);
    }
}

TEST(ComputerGame, QAtTheHumansTurnEndsTheProgramAndWrongKeysAreTheHumansOwn) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        ComputerRun run(side, "44");
        run.type("Ann\r4Q");
        const std::size_t messageAt = run.nextKey();
        run.type("x9");
        const std::size_t wrongAt = run.nextKey();
        run.type("xq");
        const std::size_t farewellAt = run.nextKey();
        run.type("x");

        EXPECT_EQ(run.play(Language::English), 0);
        EXPECT_EQ(run.host.pauses(), side.computerFirst ? 2u : 1u);
        EXPECT_NE(screenText(run.screenAt(messageAt)).find("Your turn is impossible!!!"), std::string::npos);
        EXPECT_NE(screenText(run.screenAt(wrongAt)).find("Your turn is impossible!!!"), std::string::npos);
        EXPECT_EQ(screenText(run.screenAt(farewellAt)), FAREWELL);
    }
}

// Yes at the replay prompt leads to the menu; the next game starts against the computer on
// the same side, with its name as if typed again.
TEST(ComputerGame, AnotherGameOfTheRunHasTheComputerOnTheSameSide) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        const std::string win = side.computerFirst ? "4151617" : "14151627";  // the computer wins
        const std::string computerMoves = side.computerMoves(win) + "3";
        ComputerRun run(side, computerMoves);
        run.type("e").type("s").type("Ann\r").type(side.humanMoves(win)).type("xy");
        run.type("s");
        const std::size_t secondNameAt = run.nextKey();
        run.type("Bea\r");
        const std::size_t secondGameAt = run.nextKey();
        EXPECT_EQ(run.runScript([&] { runProgram(run.state, run.edition); }), SCRIPT_ENDED);

        EXPECT_EQ(screenText(run.screenAt(secondNameAt)),
                  side.computerFirst ? "Your name player 1: Computer\nYour name player 2:" : "Your name player 1:");
        EXPECT_EQ(run.state.playerName[side.computer() - 1].view(), "Computer");
        EXPECT_EQ(run.state.playerName[side.human() - 1].view(), "Bea");
        EXPECT_EQ(boardShown(run.screenAt(secondGameAt)),
                  side.computerFirst ? "0000000\n0000000\n0000000\n0000000\n0010000\n" : EMPTY_BOARD);
    }
}

// The levels themselves in the flow, on either side: whatever the seed, the game reaches a
// result.
TEST(ComputerGame, EveryLevelPlaysAWholeGameToTheReplayPromptOnEitherSide) {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        for (const Side& side : SIDES) {
            SCOPED_TRACE(testing::Message() << level.name << ", " << side.name);
            GameRun run(StartOptions{&level, side.computerFirst, 3, {}, {}});
            run.type("Ann\r");
            // The human fills the columns from the left; a full column is refused and the key
            // after it acknowledges the message.
            for (int round = 0; round < 5; ++round) run.type("1234567");
            run.type(std::string(43, 'x'));
            EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
            const bool prompted = std::any_of(run.waits().begin(), run.waits().end(), [](const WaitRecord& wait) {
                return screenText(wait.text).find(ENGLISH_PROMPT) != std::string::npos;
            });
            EXPECT_TRUE(prompted) << boardPicture(run.state.board);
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
    EXPECT_EQ(screenText(run.screenAt(farewellAt)), FAREWELL);
}

// The graphics edition against the computer, with the graphics screen at every pause and at
// every present at once.
struct GraphicsComputerRun : RecordingHost {
    Edition edition;
    GameState state;
    std::vector<Framebuffer> pauseShots;
    std::vector<Framebuffer> shownShots;

    explicit GraphicsComputerRun(const Side& side, std::string_view computerColumns)
        : edition(withPlannedComputer(graphicsEdition, host, side, computerColumns, 0)) {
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

// As player 2 the computer takes the first colour of the table that player 1 did not; as
// player 1 it takes the first one, and player 2 may not take it, as between two people.
TEST(ComputerGame, InTheGraphicsEditionTheComputerTakesTheFirstFreeColour) {
    const struct {
        const Side& side;
        std::string_view keys;
        Colour human;
        Colour computer;
        std::string_view screen;  // at the name prompt
    } cases[] = {
        {SECOND, "4", 4, 1, "Your name player 1:"},
        {SECOND, "1", 1, 2, "Your name player 1:"},
        {SECOND, "0x9", 9, 1, "Your name player 1:"},
        {FIRST, "4", 4, 1, "Your name player 1: Computer\nYour name player 2:"},
        {FIRST, "1x0x9", 9, 1, "Your name player 1: Computer\nYour name player 2:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side.name << ", " << c.keys);
        GraphicsComputerRun run(c.side, "11");
        run.type(c.keys);
        const std::size_t namesAt = run.nextKey();
        run.type("Ann\r4");
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

        EXPECT_EQ(run.state.playerColour[c.side.human() - 1], c.human);
        EXPECT_EQ(run.state.playerColour[c.side.computer() - 1], c.computer);
        EXPECT_EQ(screenText(run.textAt(namesAt)), c.screen);
        EXPECT_EQ(run.state.playerName[c.side.computer() - 1].view(), "Computer");
        // The computer's status shows in its colour while it pauses.
        ASSERT_FALSE(run.pauseShots.empty());
        EXPECT_GT(pixelsOfColour(run.pauseShots[0], c.computer), 0);
    }
}

// The computer as player 1 asks nothing of its own: the table and player 1's prompt stand,
// player 2 is asked, and the computer's colour is refused as a person's would be.
TEST(ComputerGame, InTheGraphicsEditionTheComputerFirstLeavesTheTableToPlayerTwo) {
    GraphicsComputerRun run(FIRST, "1");
    const std::size_t askedAt = run.nextKey();
    run.type("1");
    const std::size_t refusedAt = run.nextKey();
    run.type("x");
    const std::size_t askedAgainAt = run.nextKey();
    run.type("4");
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);

    const std::string table = rowsText(run.textAt(askedAt), 1, 9);
    EXPECT_EQ(table.substr(0, table.find('\n')), "Which colors do you want to use?");
    EXPECT_EQ(rowsText(run.textAt(askedAt), 8, 9), "Your color player 1 ?\nYour color player 2 ?");
    EXPECT_EQ(rowsText(run.textAt(refusedAt), 10, 10), "This color is already in use of player 1!");
    EXPECT_EQ(rowsText(run.textAt(askedAgainAt), 11, 11), "Your color player 2 ?");
    // Blue is not offered to the pointer.
    for (const WaitRecord* wait : {&run.atKey(askedAt), &run.atKey(askedAgainAt)}) {
        EXPECT_EQ(wait->choices.size(), 8u);
        for (const Choice& choice : wait->choices) EXPECT_NE(choice.keys, "1");
    }
    EXPECT_EQ(run.state.playerColour[0], 1);
    EXPECT_EQ(run.state.playerColour[1], 4);
}

TEST(ComputerGame, InTheGraphicsEditionTheHumansCoinAndTheComputersTurnAreShownBeforeItThinks) {
    // Red for the human, so that the computer takes blue.
    GraphicsComputerRun run(SECOND, "1");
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

// The computer's winning coin stands on the board a second before the screen closes; the
// result waits for Enter and the replay answer is a typed line, as between two people.
TEST(ComputerGame, InTheGraphicsEditionTheComputersWinningCoinStandsBeforeTheResult) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        const std::string win = side.computerFirst ? "4151617" : "14151627";
        const std::string computerMoves = side.computerMoves(win);
        GraphicsComputerRun run(side, computerMoves);
        run.type("2").type("Ann\r").type(side.humanMoves(win));
        const std::size_t announcedAt = run.nextKey();
        run.type("\r");
        const std::size_t promptAt = run.nextKey();
        run.type("yes\r");

        EXPECT_EQ(run.play(Language::English), GAME_RETURNED);
        EXPECT_EQ(run.state.winner, side.computer());
        ASSERT_EQ(run.host.pauses(), computerMoves.size() + 1);
        EXPECT_EQ(run.host.pausedMilliseconds(), 500 * static_cast<long>(computerMoves.size()) + 1000);
        // The winning coin, the computer's last, in its colour (blue) on the board of the last
        // pause: the left end of the outer circle of the coin in column 7, row 1.
        EXPECT_EQ(run.pauseShots.back().at(551, 360), 1);
        EXPECT_EQ(screenText(run.textAt(announcedAt)), "Computer has won this game!\nAnn has no chance.");
        EXPECT_EQ(screenText(run.textAt(promptAt)), ENGLISH_PROMPT);
    }
}

}  // namespace
