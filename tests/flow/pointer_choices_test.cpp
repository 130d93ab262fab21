// What the pointer can choose at each prompt, in both editions, as the window and the page
// click it: the two languages, the menu entries, the colours of the table (where the screen
// shows them, also after it scrolled; a taken colour not offered), the board's columns to
// their edge pixels, Y and N of the replay prompt; anywhere where any key or Enter will do;
// nothing at a name prompt or beside the choices.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/front_door.h"
#include "platform/frame.h"
#include "tests/flow/game_test_support.h"

namespace {

struct Spot {
    int x, y;
};

// The middle of text screen cell (column, row), 1-based, in frame pixels.
constexpr Spot textCell(int column, int row) {
    return {(column - 1) * CELL_WIDTH + CELL_WIDTH / 2, TEXT_TOP + (row - 1) * CELL_HEIGHT + CELL_HEIGHT / 2};
}

// A whole program of one edition on the recording host, clicked and typed.
struct ProgramRun : RecordingHost {
    Edition edition;
    GameState state;
    explicit ProgramRun(Edition played) : edition(played) {}
    ProgramRun& click(Spot spot) {
        host.click(spot.x, spot.y);
        return *this;
    }
    ProgramRun& keys(std::string_view typed) {
        type(typed);
        return *this;
    }
    int run() {
        return runScript([&] { runProgram(state, edition); });
    }
    std::string screen() const { return screenText(waits().back().text); }
};

TEST(PointerChoices, TheLanguagesAreTheirWordsOfThePrompt) {
    const struct {
        Spot spot;
        const char* menuTitle;
    } cases[] = {
        {textCell(13, 1), "Drobbletop"},   // the first letter of "_e_nglish"
        {textCell(21, 1), "Drobbletop"},   // its last
        {textCell(1, 1), "Plumpsturm"},    // "_D_eutsch"
        {textCell(9, 1), "Plumpsturm"},
    };
    for (const auto& c : cases) {
        ProgramRun run(textEdition({}));
        // Beside the words, and below them, nothing.
        run.click(textCell(11, 1)).click(textCell(30, 1)).click(textCell(13, 2)).click(c.spot);
        EXPECT_EQ(run.run(), SCRIPT_ENDED);
        EXPECT_EQ(run.host.keysRead(), 4u);
        EXPECT_EQ(run.screen().substr(0, 10), c.menuTitle);
    }
    ProgramRun run(textEdition({}));
    run.keys("x");
    run.run();
    const std::vector<Choice>& offered = run.waits().front().choices;
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].label, "Deutsch");
    EXPECT_EQ(offered[1].label, "English");
}

TEST(PointerChoices, EachMenuEntryIsItsRowAndAWaitForAnyKeyTakesAClickAnywhere) {
    // English menu rows: 4 start game, 5 instructions, 6 credits, 7 end.
    const struct {
        int row;
        const char* shown;  // the beginning of what the click leads to
    } cases[] = {
        {4, "Which colors do you want to use?"},
        {5, "Instructions"},
        {6, ""},
        {7, "Thank you for playing our game!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ProgramRun run(graphicsEdition({}));
        run.keys("e").click(textCell(40, 3)).click(textCell(40, 8)).click(textCell(80, c.row));
        EXPECT_EQ(run.run(), SCRIPT_ENDED);
        EXPECT_EQ(run.host.keysRead(), 4u);
        EXPECT_EQ(run.screen().substr(0, std::string_view(c.shown).size()), c.shown);
    }
    // The menu's labels are its entries as the screen writes them.
    ProgramRun labels(textEdition({}));
    labels.keys("e");
    labels.run();
    std::vector<std::string> shown;
    for (const Choice& choice : labels.waits().back().choices) shown.emplace_back(choice.label);
    EXPECT_EQ(shown, (std::vector<std::string>{"_s_tart game", "_i_nstructions", "_c_redits", "_e_nd"}));

    // The instructions, the menu's wrong-input message and the farewell wait for any key: a
    // click anywhere on the picture is one.
    ProgramRun anyKey(textEdition({}));
    anyKey.keys("e").click(textCell(1, 5)).click({639, 479}).keys("x").click({0, 0}).click(textCell(1, 7));
    anyKey.click({320, 0});
    EXPECT_EQ(anyKey.run(), 0);
}

// The colours are the table's entries, each from its name to its digit; the screen scrolls
// as player 2 is asked again and again, and the entries are clicked where they then stand.
TEST(PointerChoices, TheColoursAreTheirEntriesOfTheTableWhereverItHasScrolledTo) {
    ProgramRun run(graphicsEdition({}));
    run.keys("es");
    // Player 1: beside the entries (the separator, the digit's right), then Red's entry.
    run.click(textCell(15, 6)).click(textCell(14, 6)).click(textCell(1, 6));
    // Player 2: Red is taken, and the click on it gives nothing; ten wrong keys scroll the
    // table's first three lines away (each try writes the prompt and the message).
    run.click(textCell(5, 6));
    for (int i = 0; i < 10; ++i) run.keys("xx");
    const std::size_t scrolledAt = run.nextKey();
    run.click(textCell(32, 1));  // LightBlue's digit, on the line that now stands on row 1
    EXPECT_EQ(run.run(), SCRIPT_ENDED);

    EXPECT_EQ(run.state.playerColour[0], 4);
    EXPECT_EQ(run.state.playerColour[1], 9);
    const TextScreen& scrolled = run.textAt(scrolledAt);
    EXPECT_EQ(rowText(scrolled, 1), "Red       = 4 ║ LightBlue    = 9");
    std::vector<std::string> offered;
    for (const Choice& choice : run.atKey(scrolledAt).choices)
        offered.push_back(std::string(choice.keys) + (choice.area.empty() ? " nowhere" : ""));
    // Colour 4 is taken; 1, 2, 3, 6, 7, 8 have scrolled off the top.
    EXPECT_EQ(offered, (std::vector<std::string>{"1 nowhere", "6 nowhere", "2 nowhere", "7 nowhere", "3 nowhere",
                                                 "8 nowhere", "9", "5"}));
    for (const Choice& choice : run.atKey(scrolledAt).choices)
        if (choice.keys == "9") {
            EXPECT_EQ(choice.label, "LightBlue");
        }
}

TEST(PointerChoices, ANamePromptTakesNoClickAndAMoveErrorIsDismissedByOne) {
    ProgramRun run(textEdition({}));
    run.keys("es").click(textCell(20, 1)).keys("Ann\r").click(textCell(20, 2)).keys("Ben\r");
    run.keys("x");                       // a wrong key: the message
    run.click(textCell(20, 7));          // a click on column 1 only dismisses it
    run.click(textCell(38, 7));          // the next one plays column 4
    EXPECT_EQ(run.run(), SCRIPT_ENDED);
    EXPECT_EQ(run.state.playerName[0].view(), "Ann");
    EXPECT_EQ(run.state.playerName[1].view(), "Ben");
    EXPECT_EQ(boardPicture(run.state.board), "0000000\n0000000\n0000000\n0000000\n0001000\n");
}

TEST(PointerChoices, ATextGridColumnIsItsCellsFromTheTopRowToItsNumber) {
    GameRun run;
    run.names("Ann", "Ben");
    const Spot column4Number = textCell(20 + 6 * 3, 13), column1Top = textCell(18, 2);
    const Spot bar = textCell(17 + 6 * 2, 7), left = textCell(10, 7), status = textCell(20, 15);
    for (Spot nothing : {bar, left, status}) run.host.click(nothing.x, nothing.y);
    run.host.click(column4Number.x, column4Number.y);  // player 1 in column 4
    run.host.click(column1Top.x, column1Top.y);        // player 2 in column 1
    run.play(Language::English);
    EXPECT_EQ(boardPicture(run.state.board), "0000000\n0000000\n0000000\n0000000\n2001000\n");
    EXPECT_EQ(run.state.moveNumber, 3);
}

// Each graphics column reaches from the bar on its left to the bar on its right, edge pixels
// included, and from the top of the screen down to the base.
TEST(PointerChoices, AGraphicsColumnIsItsAreaBetweenTheBarsToTheEdgePixels) {
    const struct {
        Spot spot;
        std::optional<int> column;
    } cases[] = {
        {{11, 0}, 1},   {{89, 399}, 1},  {{90, 200}, {}}, {{100, 200}, {}}, {{101, 200}, 2},
        {{179, 10}, 2}, {{269, 10}, 3},  {{359, 10}, 4},  {{449, 10}, 5},   {{539, 10}, 6},
        {{551, 10}, 7}, {{629, 10}, 7},  {{630, 10}, {}}, {{10, 10}, {}},   {{320, 400}, {}},
        {{320, 405}, {}}, {{320, 450}, {}}, {{639, 479}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.spot.x << ", " << c.spot.y << ")");
        ProgramRun run(graphicsEdition({}));
        run.keys("es49Ann\rBen\r").click(c.spot);
        EXPECT_EQ(run.run(), SCRIPT_ENDED);
        Board expected{};
        if (c.column) expected[cellIndex(*c.column, 1)] = 1;
        EXPECT_EQ(boardPicture(run.state.board), boardPicture(expected));
    }
}

// Y and N of the replay prompt where the prompt stands, also below a wrong answer; the
// graphics edition reads a line, so a click there types the letter and Enter.
TEST(PointerChoices, TheReplayAnswersAreTheLettersBetweenThePromptsBrackets) {
    const struct {
        const char* what;
        bool graphics;
        std::string_view beforePrompt;  // from the language prompt to the replay prompt
        Spot answer;
        int exitCode;
    } cases[] = {
        {"text: N", false, "esAnn\rBen\r1212121x", textCell(16, 1), 0},
        {"text: Y after a wrong answer", false, "esAnn\rBen\r1212121xk", textCell(14, 3), SCRIPT_ENDED},
        {"graphics: N", true, "es49Ann\rBen\r1212121\r", textCell(16, 1), 0},
        {"graphics, German: J", true, "ds49Ann\rBen\r1212121\r", textCell(16, 1), SCRIPT_ENDED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run(c.graphics ? graphicsEdition({}) : textEdition({}));
        run.keys(c.beforePrompt).click(textCell(15, 1)).click(c.answer).keys("x");
        EXPECT_EQ(run.run(), c.exitCode);
        // The farewell, or the menu with the message for the wrong key "x" below it.
        const std::string after = run.screen();
        if (c.exitCode == 0)
            EXPECT_NE(after.find("See you later"), std::string::npos) << after;
        else
            EXPECT_NE(after.find(c.graphics ? "Plumpsturm" : "Drobbletop"), std::string::npos) << after;
    }
}

// In the graphics edition, which reads the replay answer as a line, a click on Y or N is that
// answer whatever was typed before it: the typed characters are rubbed out, and the line
// shows the answer alone.
TEST(PointerChoices, AClickOnAReplayAnswerReplacesWhatWasTypedBeforeIt) {
    const std::string fullLine(LINE_INPUT_LIMIT, 'n');
    const struct {
        const char* what;
        char language;
        std::string typed;
        int answerColumn;  // of the prompt's bracketed letter on row 1
        std::string_view answer;
        int exitCode;            // the menu waits after a wrong key; the farewell ends with 0
        std::string_view shown;  // on the screen the answer leads to
    } cases[] = {
        {"English: n, then Y", 'e', "n", 14, "Y", SCRIPT_ENDED, "_s_tart game"},
        {"English: x, then N", 'e', "x", 16, "N", 0, "See you later"},
        {"English: yes rubbed out in part, then N", 'e', "yes\b", 16, "N", 0, "See you later"},
        {"English: a line typed to its limit, then Y", 'e', fullLine, 14, "Y", SCRIPT_ENDED, "_s_tart game"},
        {"German: n, then J", 'd', "n", 16, "J", SCRIPT_ENDED, "_S_piel starten"},
        {"German: j, then N", 'd', "j", 18, "N", 0, "Bis sp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ": " << c.answer);
        ProgramRun run(graphicsEdition({}));
        run.keys(std::string(1, c.language) + "s49Ann\rBen\r1212121\r").keys(c.typed);
        run.click(textCell(c.answerColumn, 1)).keys("x");
        EXPECT_EQ(run.run(), c.exitCode);
        // The click's letter and its Enter come at one wait, so what the line showed is not
        // seen; the screen the answer leads to is.
        EXPECT_NE(run.screen().find(c.shown), std::string::npos) << run.screen();
    }
}

}  // namespace
