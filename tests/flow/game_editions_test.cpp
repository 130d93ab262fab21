// Tests of the places where the game flow differs between the text and the graphics
// edition, seen through a board view that records what the flow asks of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "flow/board_view.h"
#include "flow/edition.h"
#include "flow/game_flow.h"
#include "platform/scripted/scripted_host.h"
#include "tests/support/recording_host.h"
#include "platform/text_console.h"
#include "rules/moves.h"
#include "tests/flow/game_test_support.h"

namespace {

std::vector<std::string>* calls = nullptr;

int coinsOn(const Board& board) {
    int coins = 0;
    for (Cell cell : board) coins += cell != 0;
    return coins;
}

// Each call as a line: what it was and what it saw. Its waits take one key each.
class RecordingView final : public BoardView {
public:
    void openBoard() override { calls->push_back("open"); }
    void drawBoard(const GameState& state) override {
        calls->push_back("board with " + std::to_string(coinsOn(state.board)) + " coins");
    }
    void showStatus(const GameState& state, Language, std::uint8_t player) override {
        calls->push_back("status of move " + std::to_string(state.moveNumber) + ", player " +
                         std::to_string(player) + " " + std::string(state.nameOnMove.view()));
    }
    void showMoveError(MoveError error, Language) override {
        calls->push_back(error == MoveError::NotAColumn ? "not a column" : "column full");
        readKey();
    }
    void announceDraw(Language) override {
        calls->push_back("draw");
        readKey();
    }
    void closeBoard() override { calls->push_back("close"); }
};

// Stands in for the colour selection: notes whether the game was reset before it, and
// leaves text on the screen that the set-up must clear.
void chooseColoursForTest(GameState& state, Language) {
    calls->push_back(state.moveNumber == 0 && coinsOn(state.board) == 0 ? "colours after reset"
                                                                         : "colours before reset");
    state.playerColour = {4, 9};
    writeText("colour table");
    endLine();
}

// One game of an edition with the recording view, on the recording host.
struct EditionRun : RecordingHost {
    RecordingView view;
    Edition edition;
    GameState state;
    std::vector<std::string> log;

    explicit EditionRun(EditionKind kind)
        : edition{kind, &view, kind == EditionKind::Graphics ? &chooseColoursForTest : nullptr} {
        calls = &log;
    }
    ~EditionRun() { calls = nullptr; }

    EditionRun& type(std::string_view keys) {
        RecordingHost::type(keys);
        return *this;
    }

    int play() {
        return runScript([&] { playGame(state, Language::English, edition); });
    }

    // The calls after the set-up and the move loop: the last `count` of them.
    std::vector<std::string> lastCalls(std::size_t count) const {
        return {log.end() - static_cast<std::ptrdiff_t>(std::min(count, log.size())), log.end()};
    }
};

const char* nameOf(EditionKind kind) { return kind == EditionKind::Text ? "text" : "graphics"; }

std::string statusOf(int move) {
    return "status of move " + std::to_string(move) + ", player " +
           (move % 2 == 1 ? "1 Ann" : "2 Ben");
}
std::string boardWith(int coins) { return "board with " + std::to_string(coins) + " coins"; }

TEST(GameEditions, TheGraphicsEditionChoosesColoursAfterTheResetAndClearsBeforeTheNames) {
    for (EditionKind kind : {EditionKind::Text, EditionKind::Graphics}) {
        EditionRun run(kind);
        run.state.moveNumber = 20;
        dropCoin(run.state.board, 3, 2);
        fillScreenWith('x');
        run.type("Ann\rBen\r");

        EXPECT_EQ(run.play(), SCRIPT_ENDED);

        const std::vector<std::string> setUp =
            kind == EditionKind::Graphics ? std::vector<std::string>{"colours after reset", "open"}
                                          : std::vector<std::string>{"open"};
        EXPECT_EQ(std::vector<std::string>(run.log.begin(), run.log.begin() + setUp.size()), setUp)
            << nameOf(kind);
        EXPECT_EQ(screenText(run.textAt(0)), "Your name player 1:") << nameOf(kind);
        EXPECT_EQ(run.state.moveNumber, 1) << nameOf(kind);
        EXPECT_EQ(coinsOn(run.state.board), 0) << nameOf(kind);
    }
}

// The text edition draws only a board still in play; the graphics edition draws the board
// before the line test, so also the one with the winning coin. A rejected key on move 3
// runs the pass again.
TEST(GameEditions, EachPassDrawsTheBoardWhereTheEditionNeedsIt) {
    for (EditionKind kind : {EditionKind::Text, EditionKind::Graphics}) {
        const bool graphics = kind == EditionKind::Graphics;
        EditionRun run(kind);
        run.type("Ann\rBen\r").type("12").type("xz").type("12121");
        // The graphics edition waits for Enter after the result and reads a line as answer.
        run.type(graphics ? "ok\ryes\r" : "ky");

        EXPECT_EQ(run.play(), GAME_RETURNED) << nameOf(kind);

        std::vector<std::string> expected;
        if (graphics) expected.push_back("colours after reset");
        expected.push_back("open");
        for (int move = 1; move <= 7; ++move) {
            expected.push_back(boardWith(move - 1));
            expected.push_back(statusOf(move));
            if (move == 3) {
                expected.push_back("not a column");
                expected.push_back(boardWith(2));
                expected.push_back(statusOf(3));
            }
        }
        if (graphics) expected.push_back(boardWith(7));
        expected.insert(expected.end(), {"close", "close"});
        EXPECT_EQ(run.log, expected) << nameOf(kind);
        EXPECT_EQ(run.host.keysLeft(), 0u) << nameOf(kind);
    }
}

// A full board is tested for a line before it counts as a draw. A won game goes straight to
// the result, and neither edition draws its full board; in a draw the graphics edition draws
// the full board once more, so that its banner stands over the final position, while the
// text edition clears the screen for its message.
TEST(GameEditions, AFullBoardIsTestedForALineBeforeItCountsAsADraw) {
    struct Game {
        std::string_view columns;
        Cell winner;
    };
    const Game games[] = {{DRAWN_GAME, 0}, {LAST_COIN_WINS, 1}};
    for (EditionKind kind : {EditionKind::Text, EditionKind::Graphics}) {
        const bool graphics = kind == EditionKind::Graphics;
        for (const Game& game : games) {
            SCOPED_TRACE(testing::Message() << nameOf(kind) << " " << game.columns);
            EditionRun run(kind);
            run.type("Ann\rBen\r").type(game.columns);
            run.type(graphics && game.winner != 0 ? "\r" : "k");
            run.type(graphics ? "y\r" : "y");

            EXPECT_EQ(run.play(), GAME_RETURNED);

            const std::vector<std::string> end =
                game.winner != 0 ? std::vector<std::string>{statusOf(35), "close", "close"}
                : graphics       ? std::vector<std::string>{statusOf(35), boardWith(35), "draw", "close"}
                                 : std::vector<std::string>{statusOf(35), "draw", "close"};
            EXPECT_EQ(run.lastCalls(end.size()), end);
            EXPECT_EQ(std::count(run.log.begin(), run.log.end(), boardWith(35)),
                      graphics && game.winner == 0 ? 1 : 0);
            EXPECT_EQ(run.state.winner, game.winner);
        }
    }
}

// A typed answer counts by its first character; an empty line is a wrong answer judged
// after one more line. Every prompt closes the board again.
TEST(GameEditions, TheGraphicsEditionReadsTheReplayAnswerAsALine) {
    EditionRun run(EditionKind::Graphics);
    run.type("Ann\rBen\r").type("1212121").type("\r");
    const std::size_t promptAt = run.nextKey();
    run.type("\rjunk\rmaybe\r");
    const std::size_t answerAt = run.nextKey();
    run.type("Yes please\r");

    EXPECT_EQ(run.play(), GAME_RETURNED);

    EXPECT_EQ(screenText(run.textAt(promptAt)), "One`s more? [Y/N]");
    EXPECT_EQ(screenText(run.textAt(answerAt)),
              "One`s more? [Y/N]\n\njunk\nwrong input [Y/N]\nOne`s more? [Y/N]\nmaybe\n"
              "wrong input [Y/N]\nOne`s more? [Y/N]");
    EXPECT_EQ(cursorOf(run.textAt(answerAt)), (CursorPosition{1, 9}));
    EXPECT_EQ(run.lastCalls(5), (std::vector<std::string>{boardWith(7), "close", "close", "close",
                                                          "close"}));
    EXPECT_EQ(run.host.keysLeft(), 0u);
}

TEST(GameEditions, TheGraphicsEditionEndsOnNoTypedAsALine) {
    EditionRun run(EditionKind::Graphics);
    run.type("Ann\rBen\r").type("1212121").type("\r").type("nope\r").type("k");

    EXPECT_EQ(run.play(), 0);

    EXPECT_EQ(screenText(textScreen()), "Thank you for playing our game! See you later...");
}

TEST(GameEditions, WithoutABoardViewTheStartKeyReturnsStraightToTheMenu) {
    for (EditionKind kind : {EditionKind::Text, EditionKind::Graphics}) {
        ScriptedHost host;
        host.type("Ann\rBen\r");
        fillScreenWith('x');
        const TextScreen before = textScreen();
        GameState state{};
        state.moveNumber = 7;

        playGame(state, Language::German, Edition{kind, nullptr, nullptr});

        EXPECT_EQ(textScreen().cells, before.cells) << nameOf(kind);
        EXPECT_EQ(host.keysRead(), 0u) << nameOf(kind);
        EXPECT_EQ(state.moveNumber, 7) << nameOf(kind);
    }
}

}  // namespace
