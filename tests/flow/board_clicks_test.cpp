// Clicks on the board's columns: at the move prompt a click in a column's area is that
// column's digit key, in both editions; a click on a bar, the base, the panel or beside the
// text grid, and a click at any other prompt, gives nothing and the wait goes on.
#include <gtest/gtest.h>

#include <string>

#include "frontend/front_door.h"
#include "frontend/game_flow.h"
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

TEST(BoardClicks, AClickOnATextGridColumnIsItsDigit) {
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

TEST(BoardClicks, AClickOnAGraphicsColumnIsItsDigitAndTheBarsAndPanelGiveNothing) {
    ScriptedHost host;
    GameState state;
    const Edition edition = graphicsEdition({});
    // Clicks at the language, menu, colour and name prompts give nothing.
    for (const char* keys : {"e", "s", "4", "1", "Ann\r", "Ben\r"}) {
        host.click(320, 200).click(50, 360);
        host.type(keys);
    }
    host.click(95, 200).click(320, 405).click(320, 450);  // a bar, the base, the panel
    host.click(11, 0);                                      // column 1's top left corner
    host.click(589, 399);                                   // column 7's bottom right corner
    EXPECT_EQ(exitCodeOf([&] {
                  try {
                      runProgram(state, edition);
                  } catch (const ScriptExhausted&) {
                  }
              }),
              -1);
    EXPECT_EQ(boardPicture(state.board), "0000000\n0000000\n0000000\n0000000\n1000002\n");
    EXPECT_EQ(std::string(state.playerName[0].view()), "Ann");
}

}  // namespace
