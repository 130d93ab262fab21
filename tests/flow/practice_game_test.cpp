// Practice mode and games started from a move string, in both editions and languages, on the
// recording host: a game from a string is the game played to that point; the hint stands
// in the screen's free space until the next coin drops, which leaves the screen the game
// without it shows; taking back k coins and playing them again is never having taken them
// back, and against the computer its reply goes with the player's coin; the review screen
// comes between the result and the replay prompt. Without practice mode "?" and Backspace
// are wrong keys as before.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "apps/editions.h"
#include "computer/advice.h"
#include "computer/bitboard.h"
#include "computer/review.h"
#include "flow/game_flow.h"
#include "flow/practice_texts.h"
#include "platform/codepage.h"
#include "platform/offered_game.h"
#include "rules/move_string.h"
#include "tests/flow/game_test_support.h"

namespace {

// The graphics edition's colour keys before the names: red for player 1, blue for player 2.
constexpr std::string_view COLOUR_KEYS = "41";

struct EditionCase {
    const char* name;
    Edition (*build)(const StartOptions&);
    bool graphics;
};
constexpr std::array<EditionCase, 2> EDITIONS = {{{"text", textEdition, false}, {"graphics", graphicsEdition, true}}};
constexpr std::array<Language, 2> LANGUAGES = {Language::English, Language::German};

StartOptions practiceOptions(std::string_view moves = {}) {
    StartOptions options;
    options.practice = true;
    if (!moves.empty()) options.moves.emplace().assign(moves);
    return options;
}

// One game of an edition as the program builds it with `options`, played with the names Ann
// and Ben (and in the graphics edition the colours) and then `keys` to the end of the script:
// its waits and the game's state at each. Key k of `keys` is awaited at wait at(k).
struct Played {
    std::vector<WaitRecord> waits;
    std::vector<GameState> states;
    std::vector<TextScreen> presented;  // the text screen each time it was shown at once
    std::vector<std::string> offers;    // the game on offer at each wait
    std::size_t namesLength = 0;
    int end = 0;

    std::size_t indexOf(std::size_t key) const {
        for (std::size_t wait = 0; wait < waits.size(); ++wait)
            if (waits[wait].keysRead == namesLength + key) return wait;
        ADD_FAILURE() << "no wait for key " << key;
        return waits.size() - 1;
    }
    const WaitRecord& at(std::size_t key) const { return waits[indexOf(key)]; }
    const GameState& stateAt(std::size_t key) const { return states[indexOf(key)]; }
    // The last wait, where the script ran out: the screen the game stands at.
    const WaitRecord& last() const { return waits.back(); }
};

Played playGameOf(const EditionCase& kind, const StartOptions& options, std::string_view keys, Language language,
                  int (*computerColumn)(const Board&) = nullptr) {
    RecordingHost host;
    Edition edition = kind.build(options);
    if (computerColumn != nullptr) edition.computerColumn = computerColumn;
    GameState state;
    Played played;
    const std::string names = std::string(kind.graphics ? COLOUR_KEYS : "") +
                              (options.computer != nullptr ? "Ann\r" : "Ann\rBen\r");
    played.namesLength = names.size();
    host.type(names).type(keys);
    host.alsoAtEveryWait = [&](const WaitRecord&) {
        played.states.push_back(state);
        played.offers.emplace_back(offeredGame());
    };
    host.host.onPresentNow(
        [](void* into, std::size_t) { static_cast<Played*>(into)->presented.push_back(textScreen()); }, &played);
    played.end = host.runScript([&] { playGame(state, language, edition); });
    played.waits = host.waits();
    EXPECT_FALSE(played.waits.empty());
    return played;
}

// The screens of two waits are the same: the text screen with its cursor, and the graphics
// screen where it is open.
void expectSameScreens(const WaitRecord& a, const WaitRecord& b) {
    EXPECT_EQ(screenText(a.text), screenText(b.text));
    EXPECT_EQ(cursorOf(a.text), cursorOf(b.text));
    ASSERT_EQ(a.graphics == nullptr, b.graphics == nullptr);
    if (a.graphics != nullptr) {
        EXPECT_TRUE(a.graphics->pixels == b.graphics->pixels);
    }
}

void expectSameGame(const GameState& a, const GameState& b) {
    EXPECT_EQ(boardPicture(a.board), boardPicture(b.board));
    EXPECT_EQ(a.moveNumber, b.moveNumber);
    EXPECT_EQ(a.nameOnMove.view(), b.nameOnMove.view());
}

// A game of `length` random coins in which no coin completes a line.
std::string randomGame(std::mt19937& dice, std::size_t length) {
    std::string moves;
    while (moves.size() < length) {
        const char column = static_cast<char>('1' + dice() % BOARD_COLUMNS);
        if (positionOfMoves(moves + column).problem == MovesProblem::None) moves += column;
        else if (moves.size() > 4 && dice() % 8 == 0) break;
    }
    return moves;
}

std::string hintMarks(std::string_view moves, Language language) {
    const Hint hint = hintFor(bitBoardOf(positionOfMoves(moves).board));
    std::string row;
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        row.resize(17 + 6 * (column - 1), ' ');
        row += hintMark(hint[column - 1], language).view();
    }
    return row;
}

TEST(PracticeGame, AGameStartedFromAMoveStringIsTheGamePlayedToThere) {
    for (const EditionCase& kind : EDITIONS) {
        for (const Language language : LANGUAGES) {
            for (const std::string_view moves : {"4", "4453", "1234567123"}) {
                SCOPED_TRACE(std::string(kind.name) + " " + std::string(moves));
                const Played started = playGameOf(kind, practiceOptions(moves), "", language);
                const Played played = playGameOf(kind, practiceOptions(), moves, language);
                EXPECT_EQ(started.end, SCRIPT_ENDED);
                expectSameScreens(started.last(), played.last());
                expectSameGame(started.states.back(), played.states.back());
                EXPECT_EQ(started.states.back().moveNumber, moves.size() + 1);
            }
        }
    }
}

// Only the first game of the run starts from the string: the next one is empty.
TEST(PracticeGame, OnlyTheRunsFirstGameStartsFromTheString) {
    GameRun run(practiceOptions("4453"));
    run.names("Ann", "Ben").type("1111122\r");  // column 1 is a move; the key after "\r" would be the next one
    EXPECT_EQ(run.edition.startingMoves->length, 4u);
    EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
    EXPECT_EQ(run.edition.startingMoves->length, 0u);
    GameRun second;
    second.edition = run.edition;
    second.names("Ann", "Ben");
    EXPECT_EQ(second.play(Language::English), SCRIPT_ENDED);
    EXPECT_EQ(boardPicture(second.state.board), std::string(EMPTY_BOARD));
}

// Against the computer the game goes on from the string whoever is on the move: the computer
// at once when it is.
TEST(PracticeGame, AgainstTheComputerAStringGoesOnWithWhoeverIsOnTheMove) {
    for (const bool computerFirst : {false, true}) {
        for (const std::string_view moves : {"44", "445"}) {
            SCOPED_TRACE(std::string(moves) + (computerFirst ? " computer first" : ""));
            StartOptions options = practiceOptions(moves);
            options.computer = computerLevelNamed("easy");
            options.computerFirst = computerFirst;
            options.seed = 7;
            GameRun run(options);
            run.type("Ann\r");
            EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
            const MovesPosition start = positionOfMoves(moves);
            const bool computerOnMove = (start.playerOnMove == 1) == computerFirst;
            EXPECT_EQ(run.state.moveNumber, moves.size() + 1 + (computerOnMove ? 1 : 0));
            int coins = 0;
            for (const Cell cell : run.state.board) coins += cell != 0;
            EXPECT_EQ(coins, static_cast<int>(run.state.moveNumber) - 1);
            EXPECT_EQ(run.state.nameOnMove.view(), "Ann");
        }
    }
}

TEST(PracticeGame, TheHintStandsAboveTheTextBoardWithItsLegendBelow) {
    const struct {
        std::string_view moves;
        std::size_t column;
        std::string_view english, german;  // the mark of that column
    } cases[] = {
        {"112233", 4, "W1", "S1"},  // four in the bottom row now
        {"11111", 1, "full", "voll"},
    };
    for (const auto& c : cases) {
        for (const Language language : LANGUAGES) {
            SCOPED_TRACE(c.moves);
            // The hint, a wrong key and the key that dismisses its message, the prompt again,
            // and the hint asked for again on the same board.
            const Played run = playGameOf(EDITIONS[0], practiceOptions(c.moves), "?x ?", language);
            const TextScreen& before = run.at(0).text;
            const TextScreen& shown = run.at(1).text;
            const TextScreen& again = run.at(3).text;
            const std::string marks = hintMarks(c.moves, language);
            EXPECT_EQ(rowText(shown, 1), marks);
            EXPECT_EQ(marks.substr(17 + 6 * (c.column - 1), 4).find(language == Language::English ? c.english : c.german),
                      0u);
            EXPECT_EQ(rowText(shown, 22), toUtf8(inLanguage(HINT_LEGEND, language)));
            EXPECT_EQ(rowsText(shown, 2, 21), rowsText(before, 2, 21));
            EXPECT_EQ(rowText(before, 1), "");
            EXPECT_EQ(cursorOf(shown), cursorOf(before));
            EXPECT_EQ(rowText(again, 1), marks);
            EXPECT_EQ(rowText(again, 22), rowText(shown, 22));
            // While it was worked out, once: a line where the legend then stood, shown at once.
            ASSERT_EQ(run.presented.size(), 1u);
            EXPECT_EQ(rowText(run.presented[0], 22), toUtf8(inLanguage(HINT_THINKING, language)));
            EXPECT_EQ(rowsText(run.presented[0], 1, 21), rowsText(before, 1, 21));
            EXPECT_EQ(screenText(run.at(4).text), screenText(shown));
        }
    }
}

// Once the next coin drops the screen is the one the game without the hint shows, in the
// graphics edition too, which draws the hint over the screen and takes it off again.
TEST(PracticeGame, TheHintStaysUntilTheNextCoinAndLeavesNoTrace) {
    for (const EditionCase& kind : EDITIONS) {
        for (const Language language : LANGUAGES) {
            SCOPED_TRACE(kind.name);
            const Played hinted = playGameOf(kind, practiceOptions("11111"), "??4?4", language);
            const Played plain = playGameOf(kind, practiceOptions("11111"), "44", language);
            expectSameScreens(hinted.last(), plain.last());
            // The hint shows: the screen differs from the one before it was asked.
            if (kind.graphics)
                EXPECT_FALSE(hinted.at(1).graphics->pixels == plain.at(0).graphics->pixels);
            else
                EXPECT_NE(screenText(hinted.at(1).text), screenText(plain.at(0).text));
            expectSameScreens(hinted.at(1), hinted.at(2));
            EXPECT_EQ(hinted.stateAt(3).moveNumber, 7);
        }
    }
}

// The pages show the hint and taking back as buttons of the move prompt, with no place on
// the screen; without practice mode the prompt offers the columns alone.
TEST(PracticeGame, TheMovePromptOffersTheHintAndTakingBackAsButtons) {
    for (const Language language : LANGUAGES) {
        for (const bool practice : {true, false}) {
            StartOptions options = practiceOptions();
            options.practice = practice;
            const std::vector<Choice> choices = playGameOf(EDITIONS[1], options, "", language).last().choices;
            ASSERT_EQ(choices.size(), practice ? 9u : 7u);
            if (!practice) continue;
            EXPECT_EQ(choices[7].keys, "?");
            EXPECT_EQ(choices[8].keys, "\b");
            EXPECT_TRUE(choices[7].area.empty() && choices[8].area.empty());
            EXPECT_EQ(choices[7].label, inLanguage(HINT_BUTTON, language));
            EXPECT_EQ(choices[8].label, inLanguage(TAKE_BACK_BUTTON, language));
        }
    }
}

TEST(PracticeGame, WithoutPracticeModeTheNewKeysAreWrongKeys) {
    for (const std::string_view key : {"?", "\b"}) {
        GameRun run;
        run.names("Ann", "Ben").type(key);
        const std::size_t messageAt = run.nextKey();
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
        EXPECT_EQ(rowText(run.screenAt(messageAt), 16), "Your turn is impossible!!!");
    }
}

// For random games: taking back k coins shows the shorter game's screen, and playing them
// again is never having taken them back, screens and state.
TEST(PracticeGame, TakingBackAndPlayingAgainIsNeverHavingTakenBack) {
    std::mt19937 dice(30);
    for (int game = 0; game < 12; ++game) {
        const std::string moves = randomGame(dice, 6 + dice() % 20);
        const std::size_t back = 1 + dice() % moves.size();
        const std::string again = moves.substr(moves.size() - back);
        for (const EditionCase& kind : EDITIONS) {
            const Language language = LANGUAGES[game % 2];
            SCOPED_TRACE(std::string(kind.name) + " " + moves + " back " + std::to_string(back));
            const Played taken = playGameOf(kind, practiceOptions(), moves + std::string(back, '\b') + again, language);
            const Played shorter = playGameOf(kind, practiceOptions(), moves.substr(0, moves.size() - back), language);
            const Played whole = playGameOf(kind, practiceOptions(), moves, language);
            const std::size_t shorterAt = moves.size() + back;
            expectSameScreens(taken.at(shorterAt), shorter.last());
            expectSameGame(taken.stateAt(shorterAt), shorter.states.back());
            expectSameScreens(taken.last(), whole.last());
            expectSameGame(taken.states.back(), whole.states.back());
        }
    }
}

// On the empty board there is nothing to take back: the prompt stays as it was.
TEST(PracticeGame, TakingBackStopsAtTheEmptyBoard) {
    for (const EditionCase& kind : EDITIONS) {
        const Played run = playGameOf(kind, practiceOptions(), "4\b\b", Language::German);
        expectSameScreens(run.last(), run.at(0));
        EXPECT_EQ(run.states.back().moveNumber, 1);
    }
}

// The computer of these tests plays the columns it is given, one a move.
std::string_view plannedColumns;
std::size_t plannedMove = 0;
int plannedColumn(const Board&) { return plannedColumns.at(plannedMove++) - '0'; }

TEST(PracticeGame, AgainstTheComputerItsReplyIsTakenBackWithThePlayersCoin) {
    const struct {
        bool computerFirst;
        std::string_view computer, human;  // the columns each plays, in turn
        std::string_view boardAfter;       // after the human's keys and one take-back
        std::string_view takeBackOnly;     // the board where the first take-back finds too few coins
    } cases[] = {
        {false, "4455", "123", "0000000\n0000000\n0000000\n0002000\n1102000\n", "0000000\n0000000\n0000000\n0000000\n0000000\n"},
        {true, "4455", "123", "0000000\n0000000\n0000000\n0001000\n2201100\n", "0000000\n0000000\n0000000\n0000000\n0001000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.computerFirst ? "computer first" : "computer second");
        StartOptions options = practiceOptions();
        options.computer = computerLevelNamed("easy");
        options.computerFirst = c.computerFirst;
        options.seed = 1;
        GameRun run(options);
        run.edition.computerColumn = &plannedColumn;
        plannedColumns = c.computer;
        plannedMove = 0;
        run.type("Ann\r").type("\b");
        const std::size_t firstAt = run.nextKey();
        run.type(c.human).type("\b");
        const std::size_t backAt = run.nextKey();
        EXPECT_EQ(run.play(Language::English), SCRIPT_ENDED);
        EXPECT_EQ(boardShown(run.screenAt(firstAt)), c.takeBackOnly);
        EXPECT_EQ(boardShown(run.screenAt(backAt)), c.boardAfter);
        EXPECT_EQ(boardPicture(run.state.board), c.boardAfter);
        EXPECT_EQ(rowText(run.screenAt(backAt), 15), "Your turn Ann");
        // The computer played once more than the human's coins left on the board.
        EXPECT_EQ(plannedMove, c.human.size() + (c.computerFirst ? 1 : 0));
    }
}

// After the result, before the replay prompt: the game as its string and each player's
// turning point, in the edition's text screen, with a line that says it is being worked out
// shown first; any key goes on to the replay prompt.
TEST(PracticeGame, TheReviewComesBetweenTheResultAndTheReplayPrompt) {
    constexpr std::string_view GAME = "4455332";  // Ann's four in the bottom row
    for (const EditionCase& kind : EDITIONS) {
        for (const Language language : LANGUAGES) {
            SCOPED_TRACE(kind.name);
            const Played run = playGameOf(kind, practiceOptions(), std::string(GAME) + "\rx", language);
            const WaitRecord& review = run.at(GAME.size() + 1);
            const GameReview turns = reviewGame(GAME);
            const std::string expected =
                toUtf8(inLanguage(REVIEW_TITLE, language)) + "\n\n" + toUtf8(inLanguage(REVIEW_MOVES, language)) +
                std::string(GAME) + "\n" + toUtf8(reviewLine(turns[0], "Ann", language).view()) + "\n" +
                toUtf8(reviewLine(turns[1], "Ben", language).view()) + "\n\n" +
                toUtf8(inLanguage(REVIEW_GO_ON, language));
            EXPECT_EQ(screenText(review.text), expected);
            EXPECT_EQ(review.promptKind, PromptKind::AnyKey);
            EXPECT_EQ(review.graphics, nullptr);
            // It was shown working first.
            ASSERT_FALSE(run.presented.empty());
            EXPECT_EQ(rowText(run.presented.back(), 1), toUtf8(inLanguage(REVIEW_TITLE, language)));
            EXPECT_EQ(rowText(run.presented.back(), 3), toUtf8(inLanguage(REVIEW_THINKING, language)));
            EXPECT_NE(screenText(run.last().text).find(language == Language::English ? "[Y/N]" : "[J/N]"),
                      std::string::npos);
            // The game on offer while the review waits, up to the coin that ended it, and
            // not before or after.
            EXPECT_EQ(run.offers[run.indexOf(GAME.size() + 1)], GAME.substr(0, GAME.size() - 1));
            EXPECT_EQ(run.offers[run.indexOf(GAME.size())], "");
            EXPECT_EQ(run.offers.back(), "");
        }
    }
}

}  // namespace
