// Unit tests of the graphics device on the scripted host: opening and its defaults, the
// device state the drawing operations use, and the end of the program when drawing while
// no device is open.
#include "platform/graphics_device.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/scripted/scripted_host.h"
#include "platform/text_console.h"
#include "tests/support/png.h"
#include "tests/support/screen_text.h"

namespace {

// Draws through the free device functions and compares the whole framebuffer with an expected one,
// painted on a blank screen by the fb primitives. The device functions share hidden state (open or
// closed, colours, line width, font path), while the fb primitives take colour and width as
// arguments, so a wrong state shows up as a differing picture. Tests open the device, set state,
// draw, then build the expectation. The last group runs the operations on a closed device through
// exitCodeOf and reads the message from the text screen.
constexpr const char* MISSING_FONT = "/nonexistent/drobbletop/cp850-8x8.psf.gz";
// At 66 characters the message fits on one row of the text screen, so the cursor is expected
// exactly one row below the message's own.
constexpr const char* NOT_INITIALISED = "Graphics not initialised: the graphics screen could not be opened.";

// Works only while a test is running, because current_test_info() is null outside one.
std::string testName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The tests count on a fresh Framebuffer being all black, so an expectation paints only what
// differs from black.
std::unique_ptr<Framebuffer> blankScreen() { return std::make_unique<Framebuffer>(); }

bool allOf(const Framebuffer& fb, Colour colour) {
    for (std::uint8_t pixel : fb.pixels)
        if (pixel != colour) return false;
    return true;
}

// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. When
// loading fails the test is marked as failed but goes on with whatever the font then holds.
Font graphicsFont() {
    Font font;
    EXPECT_TRUE(loadFont(GRAPHICS_FONT_PATH, 8, font));
    return font;
}

class GraphicsDeviceTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no open device, colour or font path
    // carries over from the test before.
    ScriptedHost host;  // resets the devices
};

// ---------------------------------------------------------------------------------------
// Opening

// What the first board of a game relies on: a black screen, white thin lines, white fill.
void expectDefaults(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next step.
    ASSERT_TRUE(graphicsIsOpen());
    EXPECT_TRUE(allOf(framebuffer(), BLACK)) << "the screen is cleared";
    drawLine(10, 10, 20, 10);
    fillBar(30, 30, 32, 32);
    // The outline must come before the flood fill: its white border is what stops the fill started
    // inside it at 51,51. Border and filling are both white, so together they equal one solid bar
    // from 50,50 to 60,60.
    drawRectangle(50, 50, 60, 60);
    floodFill(51, 51, WHITE);
    drawTextAt(100, 100, "\xDB");  // the full block
    auto expected = blankScreen();
    fbLine(*expected, 10, 10, 20, 10, WHITE, 1);
    fbBar(*expected, 30, 30, 32, 32, WHITE);
    fbBar(*expected, 50, 50, 60, 60, WHITE);
    // The full block covers its whole 8 by 8 cell, and bar corners are inclusive: 100 to 107 is
    // eight pixels.
    fbBar(*expected, 100, 100, 107, 107, WHITE);
    EXPECT_TRUE(sameScreen(framebuffer(), *expected, name));
}

TEST_F(GraphicsDeviceTest, EveryOpeningClearsTheScreenAndSetsTheDefaults) {
    openGraphics(" ");
    expectDefaults(testName() + "-first");

    // Every default is changed and the screen painted over, so anything that survives the next
    // opening shows in the comparison. That opening comes without a close in between.
    setDrawColour(LIGHT_RED);
    setLineStyle(0, 1, 3);
    setFillStyle(1, BLUE);
    fillBar(0, 0, 639, 479);
    openGraphics(" ");
    expectDefaults(testName() + "-again");

    setDrawColour(GREEN);
    setFillStyle(1, BLACK);
    closeGraphics();
    EXPECT_FALSE(graphicsIsOpen());
    openGraphics(" ");
    expectDefaults(testName() + "-after-closing");
}

TEST_F(GraphicsDeviceTest, OpeningFailsWhenTheFontCannotBeRead) {
    const std::string folder = testing::TempDir();
    // Three ways to fail: no such file, a font of the wrong height, and a directory in place of a
    // file.
    for (const char* path : {MISSING_FONT, TEXT_FONT_PATH /* 16 rows */, folder.c_str()}) {
        SCOPED_TRACE(path);
        // Each round first opens successfully with the standard font. The later check then proves
        // that a failed opening closes a device that was open, not merely that it leaves a closed
        // one closed.
        setGraphicsFontPath(nullptr);
        openGraphics(" ");
        ASSERT_TRUE(graphicsIsOpen());
        setGraphicsFontPath(path);
        openGraphics(" ");
        EXPECT_FALSE(graphicsIsOpen()) << "a failed opening leaves the device closed";
    }
    // Back to the start: closed, and the font read from its standard place again.
    resetDevices();
    EXPECT_FALSE(graphicsIsOpen());
    openGraphics(" ");
    EXPECT_TRUE(graphicsIsOpen());
}

TEST_F(GraphicsDeviceTest, ResettingClosesAndClearsTheScreen) {
    openGraphics(" ");
    setFillStyle(1, YELLOW);
    // Without this the screen would be black already and the check after the reset would prove
    // nothing.
    fillBar(0, 0, 639, 479);
    resetDevices();
    EXPECT_FALSE(graphicsIsOpen());
    EXPECT_TRUE(allOf(framebuffer(), BLACK));
}

TEST_F(GraphicsDeviceTest, ClosingAClosedDeviceDoesNothing) {
    writeText("Name: ");
    // A copy, taken after the prompt is written, so that it can be compared with the screen after
    // both closings.
    const TextScreen before = textScreen();
    // exitCodeOf gives -1 when the function returns without ending the program.
    EXPECT_EQ(exitCodeOf([] {
                  closeGraphics();
                  closeGraphics();
              }),
              -1);
    EXPECT_FALSE(graphicsIsOpen());
    EXPECT_EQ(textScreen().cells, before.cells);
    EXPECT_EQ(textScreen().cursorColumn, before.cursorColumn);
}

// ---------------------------------------------------------------------------------------
// Device state

// Lines, circles, rectangles and text use the drawing colour; bars and flood fills the
// fill colour; only the low four bits of any colour number count.
TEST_F(GraphicsDeviceTest, ColourNumbersKeepTheirLowFourBits) {
    struct Case {
        Colour given, drawn;
    };
    // For example 135 is 0x87, whose low four bits are 7, light gray; 0x8C gives 12, light red;
    // and 0xF0 gives 0, black.
    for (const Case c : {Case{135, LIGHT_GRAY}, Case{LIGHT_GRAY, LIGHT_GRAY}, Case{0x1F, WHITE}, Case{0xF0, BLACK},
                         Case{0x8C, LIGHT_RED}}) {
        SCOPED_TRACE(int{c.given});
        openGraphics(" ");
        fillBar(0, 0, 639, 479);  // white, so that black shows too
        setDrawColour(c.given);
        // Flipping the lowest bit keeps the high bits under test and makes the fill colour differ
        // from the drawing colour in every case, so an operation using the wrong one is noticed.
        // Given 0x8C the fill is 0x8D, drawn as 13, which equals 12 ^ 1.
        setFillStyle(1, static_cast<Colour>(c.given ^ 0x01));  // the neighbouring colour
        drawLine(10, 10, 20, 10);
        drawCircle(100, 100, 20);
        drawRectangle(200, 200, 220, 220);
        drawTextAt(300, 300, "\xDB");
        fillBar(400, 400, 410, 410);

        auto expected = blankScreen();
        fbBar(*expected, 0, 0, 639, 479, WHITE);
        fbLine(*expected, 10, 10, 20, 10, c.drawn, 1);
        fbCircle(*expected, 100, 100, 20, c.drawn, 1);
        fbRectangle(*expected, 200, 200, 220, 220, c.drawn, 1);
        fbBar(*expected, 300, 300, 307, 307, c.drawn);
        fbBar(*expected, 400, 400, 410, 410, static_cast<Colour>(c.drawn ^ 0x01));
        EXPECT_TRUE(sameScreen(framebuffer(), *expected, testName()));
    }
}

TEST_F(GraphicsDeviceTest, FloodFillTakesTheFillColourAndTheBorderByItsLowFourBits) {
    openGraphics(" ");
    setDrawColour(LIGHT_RED);
    drawRectangle(10, 10, 50, 30);
    // The drawing colour is moved away from both border and fill, so a flood fill that used it
    // would show.
    setDrawColour(WHITE);
    setFillStyle(1, GREEN);
    floodFill(20, 20, 0x8C);  // light red
    auto expected = blankScreen();
    // A solid red bar with a green one inset by one pixel on each side leaves the one-pixel red
    // outline.
    fbBar(*expected, 10, 10, 50, 30, LIGHT_RED);
    fbBar(*expected, 11, 11, 49, 29, GREEN);
    EXPECT_TRUE(sameScreen(framebuffer(), *expected, testName()));
}

// Every fill pattern fills solid: the program only ever asks for the solid one.
TEST_F(GraphicsDeviceTest, EveryFillPatternFillsSolid) {
    for (int pattern : {0, 1, 2, 11, 12}) {
        SCOPED_TRACE(pattern);
        // Reopening clears the screen, so pixels from the round before cannot hide gaps left by
        // this pattern.
        openGraphics(" ");
        setFillStyle(pattern, CYAN);
        fillBar(5, 5, 20, 9);
        auto expected = blankScreen();
        fbBar(*expected, 5, 5, 20, 9, CYAN);
        EXPECT_TRUE(sameScreen(framebuffer(), *expected, testName()));
    }
}

// Width 3 makes lines, rectangles and circles thick until another width is set; every
// other width, and every style, draws solid lines one pixel wide.
TEST_F(GraphicsDeviceTest, LineStyleSetsTheWidthOfLinesRectanglesAndCircles) {
    struct Style {
        int style;
        unsigned pattern;
        int width;
    };
    struct Case {
        const char* name;
        std::vector<Style> styles;  // set in this order
        // The width the fb primitives are given for the expectation: 3 only when the last style
        // set has width 3, otherwise 1.
        int width;
    };
    const Case cases[] = {
        {"normal", {{0, 0xFFFF, 1}}, 1},
        {"thick", {{0, 1, 3}}, 3},
        {"thick, then width 0", {{0, 1, 3}, {0, 0, 0}}, 1},
        {"width 0, then thick", {{0, 0, 0}, {0, 1, 3}}, 3},
        {"width 2", {{0, 0xFFFF, 2}}, 1},
        {"dotted style", {{1, 0xAAAA, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openGraphics(" ");
        for (const Style& s : c.styles) setLineStyle(s.style, s.pattern, s.width);
        drawLine(10, 10, 60, 30);
        drawRectangle(100, 100, 140, 130);
        drawCircle(300, 200, 39);
        auto expected = blankScreen();
        fbLine(*expected, 10, 10, 60, 30, WHITE, c.width);
        fbRectangle(*expected, 100, 100, 140, 130, WHITE, c.width);
        fbCircle(*expected, 300, 200, 39, WHITE, c.width);
        EXPECT_TRUE(sameScreen(framebuffer(), *expected, testName()));
    }
}

// Text sets only its own pixels: a name written over another in another colour leaves
// the older strokes visible between the new ones.
TEST_F(GraphicsDeviceTest, TextOverOlderTextLeavesTheOlderPixelsBetweenTheNewStrokes) {
    const Font font = graphicsFont();
    // Both names need the same length, because the loop below indexes the older one by positions
    // of the newer.
    const std::string older = "Anna", newer = "Bert";
    openGraphics(" ");
    setDrawColour(LIGHT_BLUE);
    drawTextAt(90, 450, older);
    setDrawColour(YELLOW);
    drawTextAt(90, 450, newer);

    auto expected = blankScreen();
    int olderShowing = 0, newerShowing = 0;
    for (std::size_t i = 0; i < newer.size(); ++i) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                // The highest bit is the leftmost pixel: a font row of 0x81 sets columns 0 and 7.
                const int bit = 0x80 >> column;
                const int x = 90 + 8 * static_cast<int>(i) + column, y = 450 + row;
                // The newer text is tested first because it wins where strokes overlap. Pixels in
                // neither glyph stay black.
                if (font.row(static_cast<std::uint8_t>(newer[i]), row) & bit) {
                    fbBar(*expected, x, y, x, y, YELLOW);
                    ++newerShowing;
                } else if (font.row(static_cast<std::uint8_t>(older[i]), row) & bit) {
                    fbBar(*expected, x, y, x, y, LIGHT_BLUE);
                    ++olderShowing;
                }
            }
        }
    }
    // Guards against an empty proof: without pixels of both colours the comparison could pass with
    // nothing showing through.
    ASSERT_GT(olderShowing, 0);
    ASSERT_GT(newerShowing, 0);
    EXPECT_TRUE(sameScreen(framebuffer(), *expected, testName()));
}

// ---------------------------------------------------------------------------------------
// Drawing while no device is open

struct Situation {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. It runs on freshly
    // reset devices and must leave the graphics device closed.
    void (*arrange)();
};

const Situation SITUATIONS[] = {
    {"never opened", [] {}},
    {"after closing", [] {
         openGraphics(" ");
         closeGraphics();
     }},
    {"after a failed opening", [] {
         setGraphicsFontPath(MISSING_FONT);
         openGraphics(" ");
     }},
};

struct Operation {
    const char* name;
    void (*run)();
};

const Operation OPERATIONS[] = {
    {"setDrawColour", [] { setDrawColour(WHITE); }},
    {"setLineStyle", [] { setLineStyle(0, 1, 3); }},
    {"drawLine", [] { drawLine(0, 0, 10, 10); }},
    {"drawCircle", [] { drawCircle(50, 360, 39); }},
    {"drawRectangle", [] { drawRectangle(0, 0, 10, 400); }},
    {"setFillStyle", [] { setFillStyle(1, BLACK); }},
    {"fillBar", [] { fillBar(69, 425, 100, 440); }},
    {"floodFill", [] { floodFill(1, 1, WHITE); }},
    {"drawTextAt", [] { drawTextAt(10, 430, "Round:"); }},
};

TEST_F(GraphicsDeviceTest, EveryOperationWhileNotOpenWritesOneLineAndEndsWithExitCode1) {
    for (const Situation& situation : SITUATIONS) {
        for (const Operation& operation : OPERATIONS) {
            SCOPED_TRACE(std::string(operation.name) + ", " + situation.name);
            // Clears the text screen as well as the device state, so each of the 27 combinations
            // expects its message alone on row 1 and the cursor at the start of row 2.
            resetDevices();
            situation.arrange();
            ASSERT_FALSE(graphicsIsOpen());
            EXPECT_EQ(exitCodeOf(operation.run), 1);
            EXPECT_EQ(screenText(textScreen()), NOT_INITIALISED);
            EXPECT_EQ(textScreen().cursorRow, 2);
            EXPECT_EQ(textScreen().cursorColumn, 1);
        }
    }
}

// After a prompt, the line starts at the beginning of the next row.
TEST_F(GraphicsDeviceTest, TheNotInitialisedLineStartsOnARowOfItsOwn) {
    // Leaves the cursor in the middle of row 1, so the message has to move to row 2 first and the
    // cursor ends on row 3.
    writeText("Name of player 2: ");
    EXPECT_EQ(exitCodeOf([] { drawRectangle(0, 0, 10, 400); }), 1);
    EXPECT_EQ(rowText(textScreen(), 1), "Name of player 2:");
    EXPECT_EQ(rowText(textScreen(), 2), NOT_INITIALISED);
    EXPECT_EQ(textScreen().cursorRow, 3);
}

}  // namespace
