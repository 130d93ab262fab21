// The composed 640 x 480 frame: the text screen in the 8 x 16 font with its cursor, the
// graphics screen pixel for pixel, and the rows that changed since the frame before.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/frame.h"
#include "platform/text_screen.h"

namespace {

// A font where only 'A' and the cursor-test glyph 0xDB have pixels; every row of 'A' differs,
// so a glyph drawn shifted, flipped or mirrored is seen.
constexpr std::array<std::uint8_t, 16> GLYPH_A = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                  0xFF, 0x00, 0xAA, 0x55, 0xF0, 0x0F, 0x81, 0x18};
Font testFont() {
    Font font;
    font.height = 16;
    for (int y = 0; y < 16; ++y) {
        font.rows['A' * 16 + y] = GLYPH_A[y];
        font.rows[0xDB * 16 + y] = 0xFF;
    }
    return font;
}

// Frames are 300 KB: kept off the stack.
std::unique_ptr<Frame> composedText(const TextScreen& screen, bool showCursor) {
    auto frame = std::make_unique<Frame>();
    composeTextFrame(screen, testFont(), showCursor, *frame);
    return frame;
}

int cellLeft(int column) { return (column - 1) * 8; }
int cellTop(int row) { return 40 + (row - 1) * 16; }

TEST(TextFrame, DrawsEachGlyphPixelInItsCellsColours) {
    TextScreen screen;
    cellAt(screen, 3, 2) = ScreenCell{'A', 0x1E};    // yellow on blue
    cellAt(screen, 80, 25) = ScreenCell{'A', 0xC0};  // black on light red, the last cell
    auto frame = composedText(screen, false);
    struct Placed { int column, row; std::uint8_t ink, paper; };
    for (Placed cell : {Placed{3, 2, YELLOW, BLUE}, Placed{80, 25, BLACK, LIGHT_RED}})
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool set = GLYPH_A[y] & (0x80 >> x);
                ASSERT_EQ(frame->at(cellLeft(cell.column) + x, cellTop(cell.row) + y), set ? cell.ink : cell.paper)
                    << "cell " << cell.column << "," << cell.row << " pixel " << x << "," << y;
            }
    // The neighbours keep the start colours: a blank in light gray on black.
    EXPECT_EQ(frame->at(cellLeft(4), cellTop(2)), BLACK);
    EXPECT_EQ(frame->at(cellLeft(3) + 7, cellTop(3)), BLACK);
}

TEST(TextFrame, SitsBetweenFortyBlackRowsAboveAndBelow) {
    TextScreen screen;
    for (ScreenCell& cell : screen.cells) cell = ScreenCell{' ', 0x40};  // red background
    auto frame = composedText(screen, false);
    for (int x : {0, 319, 639}) {
        EXPECT_EQ(frame->at(x, 0), BLACK);
        EXPECT_EQ(frame->at(x, 39), BLACK);
        EXPECT_EQ(frame->at(x, 40), RED);
        EXPECT_EQ(frame->at(x, 439), RED);
        EXPECT_EQ(frame->at(x, 440), BLACK);
        EXPECT_EQ(frame->at(x, 479), BLACK);
    }
}

// The cursor is the two lowest pixel rows of its cell in that cell's foreground, whatever
// colour later output would use, and only while it is asked for.
TEST(TextFrame, UnderlineCursorMarksTheCursorCellOnly) {
    struct Case { int column, row; };
    for (Case at : {Case{1, 1}, Case{41, 13}, Case{80, 25}}) {
        TextScreen screen;
        cellAt(screen, at.column, at.row) = ScreenCell{' ', 0x1C};  // light red on blue
        screen.cursorColumn = at.column;
        screen.cursorRow = at.row;
        screen.attribute = GREEN;
        auto frame = composedText(screen, true);
        const int left = cellLeft(at.column), top = cellTop(at.row);
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(frame->at(left + x, top + 13), BLUE) << at.column << "," << at.row;
            EXPECT_EQ(frame->at(left + x, top + 14), LIGHT_RED) << at.column << "," << at.row;
            EXPECT_EQ(frame->at(left + x, top + 15), LIGHT_RED) << at.column << "," << at.row;
        }
        const int otherColumn = at.column == 1 ? 2 : at.column - 1;
        EXPECT_EQ(frame->at(cellLeft(otherColumn), top + 15), BLACK);

        auto without = composedText(screen, false);
        EXPECT_EQ(without->at(left, top + 15), BLUE);
    }
}

// Over a glyph that already fills its lowest rows the cursor is drawn in the same ink.
TEST(TextFrame, CursorOverAFullBlockKeepsItsInk) {
    TextScreen screen;
    cellAt(screen, 10, 5) = ScreenCell{0xDB, 0x0E};
    screen.cursorColumn = 10;
    screen.cursorRow = 5;
    auto frame = composedText(screen, true);
    for (int y = 0; y < 16; ++y) EXPECT_EQ(frame->at(cellLeft(10) + 3, cellTop(5) + y), YELLOW);
}

TEST(GraphicsFrame, IsTheGraphicsScreenPixelForPixel) {
    auto screen = std::make_unique<Framebuffer>();
    auto frame = std::make_unique<Frame>();
    frame->pixels.fill(WHITE);  // whatever the text screen left
    struct Pixel { int x, y; std::uint8_t colour; };
    const std::array<Pixel, 4> pixels = {{{0, 0, BLUE}, {639, 0, GREEN}, {0, 479, CYAN}, {639, 479, YELLOW}}};
    for (Pixel p : pixels) screen->pixels[p.y * 640 + p.x] = p.colour;
    composeGraphicsFrame(*screen, *frame);
    for (Pixel p : pixels) EXPECT_EQ(frame->at(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(frame->at(1, 0), BLACK);
    EXPECT_EQ(frame->at(320, 240), BLACK);
}

// A composition over the frame it replaces names exactly the rows that differ: those of a
// changed cell, and those of the cursor's old and new cell.
TEST(ChangedRows, TheTextFrameNamesTheRowsThatDiffer) {
    TextScreen screen;
    screen.cursorColumn = 3;
    screen.cursorRow = 5;
    auto frame = std::make_unique<Frame>();
    frame->pixels.fill(WHITE);
    EXPECT_EQ(composeTextFrame(screen, testFont(), true, *frame), (ChangedRows{0, 479}));
    EXPECT_FALSE(composeTextFrame(screen, testFont(), true, *frame).any());

    cellAt(screen, 70, 12) = ScreenCell{'A', LIGHT_GRAY};
    EXPECT_EQ(composeTextFrame(screen, testFont(), true, *frame), (ChangedRows{cellTop(12), cellTop(12) + 15}));
    screen.cursorRow = 7;
    EXPECT_EQ(composeTextFrame(screen, testFont(), true, *frame), (ChangedRows{cellTop(5) + 14, cellTop(7) + 15}));
    EXPECT_EQ(composeTextFrame(screen, testFont(), false, *frame), (ChangedRows{cellTop(7) + 14, cellTop(7) + 15}));
}

TEST(ChangedRows, TheGraphicsFrameNamesTheRowsThatDiffer) {
    auto screen = std::make_unique<Framebuffer>();
    auto frame = std::make_unique<Frame>();
    EXPECT_FALSE(composeGraphicsFrame(*screen, *frame).any());
    screen->pixels[200 * 640 + 600] = RED;
    screen->pixels[100 * 640 + 3] = BLUE;
    EXPECT_EQ(composeGraphicsFrame(*screen, *frame), (ChangedRows{100, 200}));
    EXPECT_EQ(frame->at(600, 200), RED);
    EXPECT_FALSE(composeGraphicsFrame(*screen, *frame).any());
}

}  // namespace
