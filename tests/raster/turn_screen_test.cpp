// Pixel facts of the graphics edition's status panel: the move number and the name on the
// move in the player's colour, the move-error messages and what their bar leaves, and the
// draw banner over the complete board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "flow/game_texts.h"
#include "platform/codepage.h"
#include "platform/graphics_device.h"
#include "rules/moves.h"
#include "tests/flow/game_test_support.h"
#include "graphicsui/graphics_board_view.h"
#include "tests/raster/raster_support.h"

namespace {

struct Text {
    int x, y;
    std::string_view text;
};

// The panel's inside as it must be: black, with these texts in `colour`.
PixelRule panelWith(std::vector<Text> texts, Colour colour) {
    auto expected = std::make_shared<Framebuffer>();
    for (const Text& t : texts) fbText(*expected, graphicsFont(), t.x, t.y, t.text, colour);
    return [expected](int x, int y) -> std::optional<Colour> {
        if (y <= 411 || y >= 479 || x == 0 || x == 639) return std::nullopt;
        return expected->at(x, y);
    };
}

TEST(TurnScreen, TheStatusShowsTheMoveAndTheNameInThePlayersColour) {
    struct Case {
        Language language;
        std::string_view moves;
        std::vector<Text> texts;
        Colour colour;
    };
    const Case cases[] = {
        {Language::English, "",
         {{10, 430, "Round:"}, {70, 430, "1"}, {10, 450, "Your turn"}, {90, 450, "Ann"}}, FIRST_COLOUR},
        {Language::English, "4",
         {{10, 430, "Round:"}, {70, 430, "2"}, {10, 450, "Your turn"}, {90, 450, "Ben"}}, SECOND_COLOUR},
        {Language::German, "",
         {{10, 430, "Zug-Nr:"}, {70, 430, "1"}, {10, 450, "Dein Zug"}, {85, 450, "Ann"}}, FIRST_COLOUR},
        // Two-digit move numbers; the old name is erased, whatever its length.
        {Language::German, "1234567123",
         {{10, 430, "Zug-Nr:"}, {70, 430, "11"}, {10, 450, "Dein Zug"}, {85, 450, "Ann"}}, FIRST_COLOUR},
        // A rejected key repeats the same status in the same colour.
        {Language::English, "4xk",
         {{10, 430, "Round:"}, {70, 430, "2"}, {10, 450, "Your turn"}, {90, 450, "Ben"}}, SECOND_COLOUR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.language == Language::English ? "English" : "German")
                                        << " after \"" << c.moves << "\"");
        GraphicsGame game;
        EXPECT_TRUE(pixelsFollow(game.screenAfter(c.moves, c.language), panelWith(c.texts, c.colour), "panel"));
    }
}

// The message is written over the name in the colour in force and erased by a bar that
// leaves its two lowest pixel rows and everything beyond x 500.
TEST(TurnScreen, AMoveErrorIsShownUntilAKeyAndPartlyErased) {
    for (MoveError error : {MoveError::NotAColumn, MoveError::ColumnFull}) {
        SCOPED_TRACE(error == MoveError::NotAColumn ? "not a column" : "column full");
        RecordingHost recorder;
        recorder.type("k");
        GameState state;
        resetGame(state);
        state.playerColour = {FIRST_COLOUR, SECOND_COLOUR};
        state.playerName[0].assign("Ann");
        state.playerName[1].assign("Ben");
        state.moveNumber = 1;
        GraphicsBoardView view;
        view.openBoard();
        view.drawBoard(state);
        view.showStatus(state, Language::English, playerOnMove(state));
        const auto before = std::make_unique<Framebuffer>(framebuffer());

        view.showMoveError(error, Language::English);

        const std::string_view message = moveErrorMessage(error, Language::English);
        auto withMessage = std::make_unique<Framebuffer>(*before);
        fbText(*withMessage, graphicsFont(), 200, 450, message, FIRST_COLOUR);
        EXPECT_TRUE(sameScreen(recorder.graphicsAt(0), *withMessage, currentTestName() + "-shown"));
        auto afterBar = std::make_unique<Framebuffer>(*withMessage);
        fbBar(*afterBar, 199, 440, 500, 455, BLACK);
        EXPECT_TRUE(sameScreen(framebuffer(), *afterBar, currentTestName() + "-erased"));
        // What stays: the two lowest rows under the bar, and the long message's end.
        const Box rest = boundsOf(framebuffer(), FIRST_COLOUR, {200, 456, 638, 457});
        EXPECT_GE(rest.left, 200);
        EXPECT_LE(rest.right, 200 + 8 * static_cast<int>(message.size()) - 1);
        if (error == MoveError::ColumnFull) {
            EXPECT_GT(boundsOf(framebuffer(), FIRST_COLOUR, {501, 440, 638, 455}).right, 600);
        }
    }
}

Colour ownerColour(Cell cell) { return cell == 1 ? FIRST_COLOUR : SECOND_COLOUR; }

// The banner in light gray between the status lines, over the board with all 35 coins.
TEST(TurnScreen, TheDrawBannerStandsOverTheCompleteBoard) {
    struct Case {
        Language language;
        std::string_view banner;
        int right;
    };
    const Case cases[] = {
        {Language::English, "D R A W G A M E ! ! !", 367},
        {Language::German, "U N E N T S C H I E D E N ! ! !", 447},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        GraphicsGame game;
        game.type(DRAWN_GAME);
        const std::size_t atBanner = game.nextKey();
        game.type("\r").type("n\r").type("k");
        EXPECT_EQ(game.play(c.language), 0);
        const Framebuffer& screen = game.screenAtKey(atBanner);

        auto banner = std::make_unique<Framebuffer>();
        fbText(*banner, graphicsFont(), 200, 440, c.banner, LIGHT_GRAY);
        const auto bannerRule = [&](int x, int y) -> std::optional<Colour> {
            if (banner->at(x, y) == LIGHT_GRAY) return LIGHT_GRAY;
            return std::nullopt;
        };
        EXPECT_TRUE(pixelsFollow(screen, bannerRule, "banner"));
        const Box extent = boundsOf(screen, LIGHT_GRAY, {0, 0, 639, 479});
        EXPECT_GE(extent.left, 200);
        EXPECT_LE(extent.right, c.right);
        EXPECT_GT(extent.right, c.right - 8);
        EXPECT_EQ(extent.top, 440);
        EXPECT_LE(extent.bottom, 447);
        // Every coin, the last one included, in its owner's colour: the leftmost pixel of
        // each outer circle.
        for (int column = 1; column <= BOARD_COLUMNS; ++column) {
            for (int row = 1; row <= BOARD_ROWS; ++row) {
                const Point centre = cellCentre(column, row);
                EXPECT_EQ(screen.at(centre.x - 39, centre.y), ownerColour(game.state.board[cellIndex(column, row)]))
                    << "column " << column << ", row " << row;
            }
        }
    }
}

// The banner waits for a typed line ended by Enter: a key before the Enter neither ends the
// wait nor counts as the replay answer.
TEST(TurnScreen, TheDrawBannerWaitsForEnterAlone) {
    GraphicsGame game;
    game.type(DRAWN_GAME);
    const std::size_t atBanner = game.nextKey();
    game.type("x");
    const std::size_t atEnter = game.nextKey();
    game.type("\r");
    const std::size_t atAnswer = game.nextKey();
    game.type("n\r").type("k");

    EXPECT_EQ(game.play(Language::English), 0);

    const WaitRecord& afterX = game.atKey(atEnter);
    ASSERT_TRUE(afterX.graphics) << "the banner was gone after \"x\"";
    EXPECT_TRUE(sameScreen(*afterX.graphics, game.graphicsAt(atBanner), currentTestName()));
    EXPECT_FALSE(game.atKey(atAnswer).graphics);
    EXPECT_EQ(screenText(game.textAt(atAnswer)), "One`s more? [Y/N]");
}

}  // namespace
