// The frame placed and scaled into a window of any size, blitted whole or by its changed
// rows, and the frame pixel under a window position.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/frame.h"
#include "platform/window/scaling.h"

namespace {

TEST(Placement, LargestWholeScaleThatFitsCentred) {
    struct Case { int width, height; Placement expected; };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1280, 1024, {0, 32, 1280, 960}},     // fullscreen on a 5:4 screen: bands above and below
        {1000, 700, {180, 110, 640, 480}},
        {1279, 959, {319, 239, 640, 480}},    // one pixel short of 2x stays at 1x
        {1920, 1080, {320, 60, 1280, 960}},
        {2560, 1440, {320, 0, 1920, 1440}},
        {3000, 1000, {860, 20, 1280, 960}},   // the height limits
    };
    for (const Case& c : cases) EXPECT_EQ(placeFrame(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

// A window smaller than the frame in either direction shows the whole frame, shrunk to the
// largest size of its shape that fits, centred; never a cut-out of it.
TEST(Placement, SmallerWindowShowsTheWholeFrameShrunk) {
    struct Case { int width, height; Placement expected; };
    const Case cases[] = {
        {320, 240, {0, 0, 320, 240}},
        {600, 400, {33, 0, 533, 400}},   // the height limits
        {639, 1000, {0, 260, 639, 479}}, // the width limits, though the height is ample
        {1000, 479, {181, 0, 638, 479}},
        {1, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeFrame(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(Placement, DefaultScaleFillsTheUsableAreaAtLeastOnce) {
    struct Case { int width, height, scale; };
    const Case cases[] = {
        {1280, 1024, 2}, {1920, 1040, 2}, {2560, 1400, 2}, {2560, 1440, 3},
        {3840, 2120, 4}, {800, 600, 1}, {1024, 768, 1}, {600, 400, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(defaultScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// Clicks land on the frame pixel shown under them, at any whole scale and when shrunk;
// beside the shown frame they land nowhere.
TEST(Placement, AWindowPositionShowsItsFramePixel) {
    struct Case {
        int windowWidth, windowHeight, x, y;
        std::optional<FramePoint> expected;
    };
    const Case cases[] = {
        {640, 480, 0, 0, FramePoint{0, 0}},
        {640, 480, 639, 479, FramePoint{639, 479}},
        {1280, 960, 101, 801, FramePoint{50, 400}},
        {1400, 960, 59, 10, std::nullopt},            // the black band left of a 2x frame
        {1400, 960, 60, 10, FramePoint{0, 5}},
        {1920, 1080, 1919, 1079, std::nullopt},       // right of the 2x frame, centred at 320
        {320, 240, 160, 120, FramePoint{320, 240}},   // shrunk to half
    };
    for (const Case& c : cases)
        EXPECT_EQ(framePointAt(placeFrame(c.windowWidth, c.windowHeight), c.x, c.y), c.expected)
            << c.windowWidth << " x " << c.windowHeight << " at " << c.x << ", " << c.y;
}

// A window buffer whose rows are padded, as window surfaces' rows may be.
struct WindowPixels {
    int width, height, pitch;
    std::vector<std::uint32_t> memory;
    WindowPixels(int w, int h) : width(w), height(h), pitch((w + 3) * 4), memory(static_cast<std::size_t>(h) * (w + 3), 0xDEADBEEF) {}
    PixelRows rows() { return {reinterpret_cast<std::uint8_t*>(memory.data()), pitch, width, height}; }
    std::uint32_t at(int x, int y) const { return memory[static_cast<std::size_t>(y) * (pitch / 4) + x]; }
};

// Palette values that are easy to tell apart; entry 0 is what "black" is in this window.
constexpr std::array<std::uint32_t, 16> PALETTE = {0xFF000000, 0xFF000011, 0xFF000022, 0xFF000033,
                                                   0xFF000044, 0xFF000055, 0xFF000066, 0xFF000077,
                                                   0xFF000088, 0xFF000099, 0xFF0000AA, 0xFF0000BB,
                                                   0xFF0000CC, 0xFF0000DD, 0xFF0000EE, 0xFF0000FF};

std::unique_ptr<Frame> markedFrame() {
    auto frame = std::make_unique<Frame>();
    frame->pixels[0] = 1;                      // top left
    frame->pixels[639] = 2;                    // top right
    frame->pixels[479 * 640] = 3;              // bottom left
    frame->pixels[479 * 640 + 639] = 4;        // bottom right
    frame->pixels[240 * 640 + 320] = 5;        // middle
    return frame;
}

TEST(Blit, EachFramePixelBecomesAScaleByScaleBlockAndTheRestIsBlack) {
    WindowPixels window(1300, 1000);  // scale 2, frame at (10, 20)
    auto frame = markedFrame();
    const Placement placement = placeFrame(window.width, window.height);
    ASSERT_EQ(placement, (Placement{10, 20, 1280, 960}));
    blitFrame(*frame, PALETTE, placement, window.rows());

    struct Block { int frameX, frameY; std::uint32_t value; };
    for (Block b : {Block{0, 0, PALETTE[1]}, Block{639, 0, PALETTE[2]}, Block{0, 479, PALETTE[3]},
                    Block{639, 479, PALETTE[4]}, Block{320, 240, PALETTE[5]}, Block{1, 1, PALETTE[0]}})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(window.at(10 + b.frameX * 2 + dx, 20 + b.frameY * 2 + dy), b.value)
                    << b.frameX << "," << b.frameY << " +" << dx << "," << dy;
    // Neighbours of the marked pixels, and the borders on all four sides.
    EXPECT_EQ(window.at(10 + 2, 20), PALETTE[0]);
    EXPECT_EQ(window.at(10 + 1280, 20), PALETTE[0]);
    for (int y : {500, 501})
        for (int x : {0, 9, 1290, 1299}) EXPECT_EQ(window.at(x, y), PALETTE[0]) << x << "," << y;
    for (int y : {0, 19, 980, 999}) EXPECT_EQ(window.at(650, y), PALETTE[0]) << y;
    // The padding after each row is not the window's and stays as it was.
    EXPECT_EQ(window.memory[1300], 0xDEADBEEF);
}

// At half size every other frame pixel shows: the four corners land on the window's corners.
TEST(Blit, ShowsTheWholeFrameInAWindowSmallerThanIt) {
    WindowPixels window(320, 240);
    auto frame = markedFrame();
    frame->pixels[638] = 2;
    frame->pixels[478 * 640] = 3;
    frame->pixels[478 * 640 + 638] = 4;
    blitFrame(*frame, PALETTE, placeFrame(window.width, window.height), window.rows());
    EXPECT_EQ(window.at(0, 0), PALETTE[1]);
    EXPECT_EQ(window.at(319, 0), PALETTE[2]);
    EXPECT_EQ(window.at(0, 239), PALETTE[3]);
    EXPECT_EQ(window.at(319, 239), PALETTE[4]);
    EXPECT_EQ(window.at(160, 120), PALETTE[5]);
    EXPECT_EQ(window.at(1, 1), PALETTE[0]);
    EXPECT_EQ(window.memory[320], 0xDEADBEEF);
}

// Shrunk to a size that is no fraction of the frame's, the frame still fills its place from
// edge to edge, with black bands beside it.
TEST(Blit, ShrunkFrameReachesItsEdgesWithBandsBeside) {
    WindowPixels window(600, 400);  // the frame at 533 x 400, from x = 33
    auto frame = std::make_unique<Frame>();
    frame->pixels.fill(9);
    blitFrame(*frame, PALETTE, placeFrame(window.width, window.height), window.rows());
    for (int y : {0, 200, 399}) {
        EXPECT_EQ(window.at(32, y), PALETTE[0]) << y;
        EXPECT_EQ(window.at(33, y), PALETTE[9]) << y;
        EXPECT_EQ(window.at(565, y), PALETTE[9]) << y;
        EXPECT_EQ(window.at(566, y), PALETTE[0]) << y;
    }
}

// Drawing only the changed rows over a window that shows the old frame gives the same
// window as drawing the new frame whole, and names the window rows it drew.
TEST(Blit, OnlyTheChangedRowsGiveTheSameWindowAsAWholeBlit) {
    WindowPixels partly(1300, 1000), whole(1300, 1000);
    auto frame = markedFrame();
    const Placement placement = placeFrame(1300, 1000);
    blitFrame(*frame, PALETTE, placement, partly.rows());
    for (int x = 0; x < 640; ++x) frame->pixels[300 * 640 + x] = static_cast<std::uint8_t>(x % 16);
    frame->pixels[302 * 640 + 5] = 7;

    EXPECT_EQ(blitFrameRows(*frame, PALETTE, placement, partly.rows(), ChangedRows{300, 302}),
              (WindowRows{20 + 600, 6}));
    blitFrame(*frame, PALETTE, placement, whole.rows());
    EXPECT_EQ(partly.memory, whole.memory);
    // No changed row: nothing drawn.
    frame->pixels[0] = 9;
    EXPECT_EQ(blitFrameRows(*frame, PALETTE, placement, partly.rows(), ChangedRows{}), (WindowRows{20, 0}));
    EXPECT_EQ(partly.memory, whole.memory);
}

TEST(Blit, AShrunkFrameIsAlwaysDrawnWhole) {
    WindowPixels partly(320, 240), whole(320, 240);
    auto frame = markedFrame();
    EXPECT_EQ(blitFrameRows(*frame, PALETTE, placeFrame(320, 240), partly.rows(), ChangedRows{10, 11}),
              (WindowRows{0, 240}));
    blitFrame(*frame, PALETTE, placeFrame(320, 240), whole.rows());
    EXPECT_EQ(partly.memory, whole.memory);
}

}  // namespace
