// Pixel facts of the graphics edition's board: the frame, the coins and their monograms,
// the frame drawn again after a rejected first key, and the failure to open.
#include <gtest/gtest.h>

#include <string>

#include "platform/devices.h"
#include "tests/raster/raster_support.h"
#include "tests/support/circle_rule.h"
#include "tests/support/screen_text.h"

namespace {

bool inBar(int x, int y) { return y <= 400 && x % 90 <= 10; }
bool inBase(int y) { return y >= 400 && y <= 410; }
bool onPanelOutline(int x, int y) { return y >= 401 && (x == 0 || x == 639 || y == 401 || y == 479); }
// The two text lines of the status panel.
bool inStatusLines(int y) { return (y >= 425 && y <= 440) || (y >= 445 && y <= 460); }

// Move 1: the white frame on black, the status lines left to their own test.
std::optional<Colour> firstMoveFrame(int x, int y) {
    if (inStatusLines(y) && x > 0 && x < 639) return std::nullopt;
    if (inBar(x, y) || inBase(y) || onPanelOutline(x, y)) return WHITE;
    return BLACK;
}

TEST(GraphicsBoard, MoveOneShowsTheWhiteFrameOnBlack) {
    for (Language language : {Language::English, Language::German}) {
        GraphicsGame game;
        const Framebuffer& screen = game.screenAfter("", language);
        EXPECT_TRUE(pixelsFollow(screen, firstMoveFrame, "frame"));
        // The last bar is cut by the screen's edge: ten columns of it show.
        EXPECT_EQ(boundsOf(screen, WHITE, {600, 0, 639, 399}), (Box{630, 0, 639, 399}));
    }
}

// The monogram "DT", stroke by stroke, relative to the coin's centre: each stroke three
// pixels across, its outer pixels on the sides of the letter's box. The straight strokes
// are solid rectangles; the D's two cut corners are 45-degree runs of nine steps, three
// pixels tall at each step.
struct MonogramStroke {
    const char* name;
    Box bar;              // a straight stroke; unused for a corner
    int fromX, fromY, dy;  // a corner: its middle row starts at (fromX, fromY) and steps right by dy
};
constexpr MonogramStroke MONOGRAM_STROKES[] = {
    {"D stem", {-28, -20, -26, 20}, 0, 0, 0},
    {"D top", {-28, -20, -14, -18}, 0, 0, 0},
    {"D upper corner", {}, -14, -19, +1},
    {"D right side", {-7, -11, -5, 11}, 0, 0, 0},
    {"D lower corner", {}, -14, 19, -1},
    {"D bottom", {-28, 18, -14, 20}, 0, 0, 0},
    {"T bar", {0, -20, 20, -18}, 0, 0, 0},
    {"T stem", {9, -20, 11, 20}, 0, 0, 0},
};

bool onStroke(const MonogramStroke& stroke, int dx, int dy) {
    if (stroke.dy == 0) return stroke.bar.contains(dx, dy);
    const int step = dx - stroke.fromX;
    return step >= 0 && step <= 8 && std::abs(dy - (stroke.fromY + stroke.dy * step)) <= 1;
}

bool onMonogram(int dx, int dy) {
    for (const MonogramStroke& stroke : MONOGRAM_STROKES)
        if (onStroke(stroke, dx, dy)) return true;
    return false;
}

// The circles of a coin at radius 39 and 35 and the monogram's strokes in the owner's
// colour, black everywhere else within the coin's square.
void expectCoin(const Framebuffer& screen, Point centre, Colour colour) {
    const auto rule = [&](int x, int y) -> std::optional<Colour> {
        const int dx = x - centre.x, dy = y - centre.y;
        if (std::abs(dx) > 39 || std::abs(dy) > 39) return std::nullopt;
        if (onThinCircle(dx, dy, 39) || onThinCircle(dx, dy, 35) || onMonogram(dx, dy)) return colour;
        return BLACK;
    };
    EXPECT_TRUE(pixelsFollow(screen, rule, "coin"));
    for (const MonogramStroke& stroke : MONOGRAM_STROKES) {
        int missing = 0;
        for (int dy = -20; dy <= 20; ++dy)
            for (int dx = -28; dx <= 20; ++dx)
                missing += onStroke(stroke, dx, dy) && screen.at(centre.x + dx, centre.y + dy) != colour;
        EXPECT_EQ(missing, 0) << stroke.name;
    }
    // The letters fill their boxes to all four sides.
    const Box leftBox{centre.x - 28, centre.y - 20, centre.x - 5, centre.y + 20};
    const Box rightBox{centre.x, centre.y - 20, centre.x + 20, centre.y + 20};
    EXPECT_EQ(boundsOf(screen, colour, leftBox), leftBox);
    EXPECT_EQ(boundsOf(screen, colour, rightBox), rightBox);
}

TEST(GraphicsBoard, ACoinIsTwoCirclesAndAMonogramInItsOwnersColour) {
    GraphicsGame game;
    const Framebuffer& screen = game.screenAfter("44", Language::English);
    expectCoin(screen, cellCentre(4, 1), FIRST_COLOUR);
    expectCoin(screen, cellCentre(4, 2), SECOND_COLOUR);
}

// Five coins fill their column from y 1 to 399, touching the bars but never each other.
TEST(GraphicsBoard, AFullColumnFillsItsOpenColumnWithoutTouchingCoins) {
    GraphicsGame game;
    const Framebuffer& screen = game.screenAfter("11111", Language::English);
    for (int row = 1; row <= BOARD_ROWS; ++row)
        expectCoin(screen, cellCentre(1, row), row % 2 == 1 ? FIRST_COLOUR : SECOND_COLOUR);
    const auto gaps = [](int x, int y) -> std::optional<Colour> {
        if (x < 11 || x > 89) return std::nullopt;
        if (y % 80 == 0 && y < 400) return BLACK;  // y 0, 80, 160, 240, 320
        return std::nullopt;
    };
    EXPECT_TRUE(pixelsFollow(screen, gaps, "gaps"));
    EXPECT_EQ(boundsOf(screen, FIRST_COLOUR, {11, 0, 89, 399}), (Box{11, 1, 89, 399}));
}

// The outlines of the second frame take player 1's colour, the status display's; its fills
// start on white, their border colour, and fill nothing.
std::optional<Colour> redrawnFrame(int x, int y) {
    if (inStatusLines(y) && x > 0 && x < 639) return std::nullopt;
    const bool barOutline = y <= 400 && (x % 90 == 0 || x % 90 == 10 || ((y == 0 || y == 400) && x % 90 <= 10));
    const bool baseOutline = y == 400 || y == 410 || (inBase(y) && x == 0);
    if (barOutline || baseOutline || onPanelOutline(x, y)) return FIRST_COLOUR;
    if (inBar(x, y) || inBase(y)) return WHITE;
    return BLACK;
}

TEST(GraphicsBoard, ARejectedFirstKeyDrawsTheOutlinesAgainInPlayerOnesColour) {
    GraphicsGame game;
    game.type("x").type("k");
    const std::size_t again = game.nextKey();
    game.type("4");
    const std::size_t secondMove = game.nextKey();
    game.type("x").type("k");
    const std::size_t secondAgain = game.nextKey();
    game.type("5");
    EXPECT_EQ(game.play(Language::English), SCRIPT_ENDED);
    const Framebuffer& screen = game.screenAtKey(again);
    EXPECT_TRUE(pixelsFollow(screen, redrawnFrame, "redrawn frame"));
    // The panel's top edge crosses the white base.
    EXPECT_EQ(boundsOf(screen, FIRST_COLOUR, {0, 401, 639, 401}), (Box{0, 401, 639, 401}));
    // From the second move on a rejected key leaves the board as it was.
    const auto boardOf = [](const Framebuffer& fb) {
        return std::vector<std::uint8_t>(fb.pixels.begin(), fb.pixels.begin() + 411 * GRAPHICS_WIDTH);
    };
    EXPECT_EQ(boardOf(game.screenAtKey(secondAgain)), boardOf(game.screenAtKey(secondMove)));
}

// The first drawing of a game whose graphics screen could not be opened ends the program
// with the device's line on the text screen and exit code 1.
TEST(GraphicsBoard, AFailedOpeningEndsTheProgramAtTheFirstDrawing) {
    GraphicsGame game;
    setGraphicsFontPath("/nonexistent/drobbletop/cp850-8x8.psf.gz");
    game.type("4");
    EXPECT_EQ(game.play(Language::English), 1);
    EXPECT_EQ(game.host.keysLeft(), 1u);
    for (const WaitRecord& wait : game.waits()) EXPECT_FALSE(wait.graphics) << "at key " << wait.keysRead;
    EXPECT_EQ(rowText(textScreen(), textScreen().cursorRow - 1),
              "Graphics not initialised: the graphics screen could not be opened.");
}

// Yes at the replay prompt and the start key give a game with new colours: they are asked
// for again, and the coins and the status take them.
TEST(GraphicsBoard, ASecondGameAsksForTheColoursAgainAndDrawsTheNewOnes) {
    GraphicsGame game;
    game.type("12121214").type("\r").type("y\r");
    EXPECT_EQ(game.play(Language::English), GAME_RETURNED);
    const std::size_t coloursAt = game.nextKey();
    game.type("26").type("Cy\rDee\r").type("3");
    const std::size_t secondMoveAt = game.nextKey();
    game.type("x");

    EXPECT_EQ(game.play(Language::English), SCRIPT_ENDED);

    EXPECT_NE(screenText(game.textAt(coloursAt)).find("Which colors do you want to use?"), std::string::npos);
    EXPECT_EQ(game.state.playerColour, (std::array<std::uint8_t, 2>{GREEN, BROWN}));
    const Framebuffer& screen = game.graphicsAt(secondMoveAt);
    expectCoin(screen, cellCentre(3, 1), GREEN);
    // Move 2 is player 2's: the status in brown.
    EXPECT_EQ(boundsOf(screen, BROWN, {10, 430, 100, 437}).left, 10);
    EXPECT_GT(boundsOf(screen, FIRST_COLOUR, {0, 0, 639, 479}).left, 639);
    EXPECT_GT(boundsOf(screen, SECOND_COLOUR, {0, 0, 639, 479}).left, 639);
}

}  // namespace
