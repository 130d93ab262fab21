// Tests of the text edition's board: the grid, the status lines, the messages and their keys.
#include "textui/text_board_view.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scripted/scripted_host.h"
#include "platform/text_console.h"
#include "rules/moves.h"
#include "tests/flow/game_test_support.h"
#include "tests/support/screen_text.h"

namespace {


// Checks what the text board view puts on the screen: the grid, the status lines, the move errors
// and the draw announcement, along with where the cursor is left and how many keys are read. A
// move error continues where the status left the cursor, so drawBoard, showStatus and
// showMoveError are called in that order. The screen is read back through textScreen() and
// compared with rows written out here or in the support header, after filling it with x where
// clearing or leaving it alone is at stake.
GameState exampleState() {
    GameState state{};
    // Coins land on the lowest free row: player 1 in column 4, row 1, player 2 above it in row 2,
    // player 1 in column 3, row 1, as in EXAMPLE_GRID.
    dropCoin(state.board, 4, 1);
    dropCoin(state.board, 4, 2);
    dropCoin(state.board, 3, 1);
    state.moveNumber = 4;
    state.nameOnMove.assign("Ben");
    return state;
}

TEST(TextBoard, DrawsTheGridOverAClearedScreenAndLeavesTheCursorBelowIt) {
    ScriptedHost host;
    TextBoardView view;
    fillScreenWith('x');

    view.drawBoard(exampleState());

    EXPECT_EQ(screenText(textScreen()), EXAMPLE_GRID);
    EXPECT_EQ(cursorOf(textScreen()), (CursorPosition{1, 14}));
}

TEST(TextBoard, ShowsEachCoinAboveItsColumnNumberAtTheHeightOfItsRow) {
    struct Case {
        int column;
        int row;
        Cell player;
        CursorPosition digitAt;
    };
    // The positions are literals, so they also check the formula boardShown uses: column 7, row 5
    // is at 20 + 6 * 6 = 56 and 13 - 2 * 5 = 3.
    const Case cases[] = {
        {1, 1, 1, {20, 11}}, {7, 5, 2, {56, 3}}, {4, 3, 1, {38, 7}},
        {2, 2, 2, {26, 9}},  {5, 4, 1, {44, 5}}, {6, 1, 2, {50, 11}},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        TextBoardView view;
        GameState state{};
        // Set directly rather than dropped, so that a coin can stand above empty cells, as in
        // column 7, row 5.
        state.board[cellIndex(c.column, c.row)] = c.player;

        view.drawBoard(state);

        std::string expected(EMPTY_BOARD);
        // Each line is 7 digits and a newline, top row first: column 4, row 3 gives (5 - 3) * 8 +
        // 3 = 19. The other 34 digits must stay 0.
        expected[(BOARD_ROWS - c.row) * (BOARD_COLUMNS + 1) + (c.column - 1)] =
            static_cast<char>('0' + c.player);
        EXPECT_EQ(boardShown(textScreen()), expected) << "coin at " << c.column << "," << c.row;
        EXPECT_EQ(cellAt(textScreen(), c.digitAt.column, c.digitAt.row).character, '0' + c.player)
            << "coin at " << c.column << "," << c.row;
    }
}

// Row 2 of the grid, as the German move number shares it.
constexpr std::string_view GRID_SPACER_ROW =
    "                ║     ║     ║     ║     ║     ║     ║     ║";

struct StatusCase {
    const char* label;
    Language language;
    std::uint8_t moveNumber;
    std::size_t nameLength;
    // The rows the status lines touch, and where the cursor is left.
    std::vector<std::pair<int, std::string>> rows;
    CursorPosition cursor;
};

TEST(TextBoard, WritesTheStatusLinesAndLeavesTheCursorWhereAMessageGoes) {
    const std::string name126 = nameOfLength(126);
    // The first 16 bytes are blanks, one per column, so the cut falls just before the first border
    // character. The German move number is written into those 16 columns.
    const std::string grid = std::string(GRID_SPACER_ROW.substr(16));
    const std::string blanks19(19, ' ');
    // Name lengths lie on both sides of the 80-column edge. English has 10 characters before the
    // name and a line end after it: 69 make 79 and the cursor goes to row 16, while 70 fill the
    // row, wrap, and the line end moves on to row 17. German has 28 before it and two blanks after
    // it, with no line end: 49 leave the cursor in column 80, 50 at the start of row 16.
    const StatusCase cases[] = {
        {"English, move 1", Language::English, 1, 3,
         {{2, std::string(GRID_SPACER_ROW)}, {14, "Round: 1"}, {15, "Your turn abc"}, {16, ""}},
         {1, 16}},
        {"English, move 35", Language::English, 35, 3,
         {{14, "Round: 35"}, {15, "Your turn abc"}}, {1, 16}},
        {"English, 69 characters", Language::English, 2, 69,
         {{15, "Your turn " + nameOfLength(69)}, {16, ""}}, {1, 16}},
        {"English, 70 characters", Language::English, 2, 70,
         {{15, "Your turn " + nameOfLength(70)}, {16, ""}, {17, ""}}, {1, 17}},
        {"English, 126 characters", Language::English, 2, 126,
         {{15, "Your turn " + name126.substr(0, 70)}, {16, name126.substr(70)}, {17, ""}},
         {1, 17}},
        {"German, move 1", Language::German, 1, 3,
         {{2, "    Zug-Nr: 1   " + grid}, {14, ""}, {15, blanks19 + "Dein Zug abc"}, {16, ""}},
         {34, 15}},
        {"German, move 35", Language::German, 35, 3,
         {{2, "    Zug-Nr: 35  " + grid}, {15, blanks19 + "Dein Zug abc"}}, {34, 15}},
        {"German, 49 characters", Language::German, 2, 49,
         {{15, blanks19 + "Dein Zug " + nameOfLength(49)}, {16, ""}}, {80, 15}},
        {"German, 50 characters", Language::German, 2, 50,
         {{15, blanks19 + "Dein Zug " + nameOfLength(50)}, {16, ""}}, {1, 16}},
        {"German, 126 characters", Language::German, 2, 126,
         {{15, blanks19 + "Dein Zug " + name126.substr(0, 52)}, {16, name126.substr(52)}},
         {77, 16}},
    };
    for (const StatusCase& c : cases) {
        ScriptedHost host;
        TextBoardView view;
        GameState state{};
        state.moveNumber = c.moveNumber;
        state.nameOnMove.assign(nameOfLength(c.nameLength));
        view.drawBoard(state);
        // Compared again after the status to show that rows 3 to 13 are untouched; row 2 is left
        // out because German writes its move number there.
        const std::string gridRows = rowsText(textScreen(), 3, 13);

        view.showStatus(state, c.language, 2);

        for (const auto& [row, text] : c.rows)
            EXPECT_EQ(rowText(textScreen(), row), text) << c.label << ", row " << row;
        EXPECT_EQ(cursorOf(textScreen()), c.cursor) << c.label;
        EXPECT_EQ(rowsText(textScreen(), 3, 13), gridRows) << c.label;
        EXPECT_EQ(host.keysRead(), 0u) << c.label;
    }
}

struct MessageCase {
    Language language;
    MoveError error;
    std::vector<std::pair<int, std::string>> rows;
    CursorPosition cursor;
};

// After the status of Ben on move 4: English below the status lines, German on the turn row.
TEST(TextBoard, WritesAMoveErrorAtTheCursorAndWaitsForOneKey) {
    // 19 blanks, 12 characters and the status's two trailing blanks make 33 columns, so the
    // message starts in column 34.
    const std::string germanTurn = std::string(19, ' ') + "Dein Zug Ben  ";
    const MessageCase cases[] = {
        {Language::English, MoveError::NotAColumn,
         {{15, "Your turn Ben"}, {16, "Your turn is impossible!!!"}}, {1, 17}},
        {Language::English, MoveError::ColumnFull,
         {{16, "Your turn is impossible, because the column is full!"}}, {1, 17}},
        {Language::German, MoveError::NotAColumn,
         {{15, germanTurn + "Dein Zug ist nicht möglich!!!"}, {16, ""}}, {1, 16}},
        // 33 columns of status and 47 of message fill the row: the end of the line then
        // leaves row 16 blank.
        {Language::German, MoveError::ColumnFull,
         {{15, germanTurn + "Dein Zug ist unmöglich, da die Spalte voll ist!"}, {16, ""}}, {1, 17}},
    };
    for (const MessageCase& c : cases) {
        ScriptedHost host;
        // One key more than needed, so that a second wait would show in the count instead of
        // exhausting the script.
        host.type("ab");
        TextBoardView view;
        const GameState state = exampleState();
        view.drawBoard(state);
        view.showStatus(state, c.language, 2);

        view.showMoveError(c.error, c.language);

        const auto label = ::testing::Message() << "language " << static_cast<int>(c.language)
                                                << ", error " << static_cast<int>(c.error);
        for (const auto& [row, text] : c.rows)
            EXPECT_EQ(rowText(textScreen(), row), text) << label << ", row " << row;
        EXPECT_EQ(cursorOf(textScreen()), c.cursor) << label;
        EXPECT_EQ(host.keysRead(), 1u) << label;
    }
}

TEST(TextBoard, AnnouncesADrawOnAClearedScreenAndWaitsForOneKey) {
    const std::pair<Language, std::string_view> cases[] = {
        {Language::English, "D R A W G A M E ! ! !"},
        {Language::German, "U N E N T S C H I E D E N ! ! !"},
    };
    for (const auto& [language, message] : cases) {
        ScriptedHost host;
        host.type("ab");
        TextBoardView view;
        fillScreenWith('x');
        // Away from the top, so that the message lands in row 1 only if the cursor is brought
        // back.
        moveCursor(40, 20);

        view.announceDraw(language);

        EXPECT_EQ(screenText(textScreen()), message);
        EXPECT_EQ(cursorOf(textScreen()), (CursorPosition{1, 2})) << message;
        EXPECT_EQ(host.keysRead(), 1u) << message;
    }
}

// The text edition keeps the colours the console had at start, whatever they are.
TEST(TextBoard, NeverSetsAColour) {
    ScriptedHost host;
    // One key each for showMoveError and announceDraw, the two calls here that wait.
    host.type("ab");
    TextBoardView view;
    setTextColour(YELLOW);
    const Attribute start = textScreen().attribute;
    const GameState state = exampleState();

    view.openBoard();
    view.drawBoard(state);
    view.showStatus(state, Language::German, 2);
    view.showMoveError(MoveError::ColumnFull, Language::German);
    // A copy, because announceDraw clears the grid, status and error cells that are still to be
    // checked.
    const TextScreen afterMove = textScreen();
    view.announceDraw(Language::English);
    view.closeBoard();

    for (const TextScreen& screen : {afterMove, textScreen()}) {
        EXPECT_EQ(screen.attribute, start);
        // ASSERT stops at the first wrong cell instead of reporting each one.
        for (const ScreenCell& cell : screen.cells) ASSERT_EQ(cell.attribute, start);
    }
}

TEST(TextBoard, OpeningAndClosingTheBoardLeaveTheScreenAsItIs) {
    ScriptedHost host;
    TextBoardView view;
    fillScreenWith('x');
    moveCursor(12, 7);
    // Copied before the calls, so that the comparison is with the old screen and not with the
    // current one.
    const TextScreen before = textScreen();

    view.openBoard();
    view.closeBoard();

    EXPECT_EQ(textScreen().cells, before.cells);
    EXPECT_EQ(cursorOf(textScreen()), cursorOf(before));
    EXPECT_EQ(host.keysRead(), 0u);
}

}  // namespace
