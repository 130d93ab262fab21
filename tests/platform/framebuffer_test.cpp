// Unit tests of the framebuffer: lines, circles, rectangles, bars, flood fill and text,
// and their clipping at every edge of the screen.
#include "platform/framebuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/circle_rule.h"
#include "tests/support/png.h"

namespace {

using Point = std::pair<int, int>;
using Points = std::set<Point>;
// A framebuffer is 300 KB: tests keep theirs on the heap.
using Screen = std::unique_ptr<Framebuffer>;

Screen blankScreen() { return std::make_unique<Framebuffer>(); }

Points pixelsOf(const Framebuffer& fb) {
    Points points;
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y)
        for (int x = 0; x < GRAPHICS_WIDTH; ++x)
            if (fb.at(x, y) != BLACK) points.insert({x, y});
    return points;
}

Points shifted(const Points& points, int dx, int dy) {
    Points out;
    for (auto [x, y] : points) out.insert({x + dx, y + dy});
    return out;
}

// A font whose glyphs tell left from right and top from bottom: 'A' a triangle with a
// lone pixel at the right of its last row, 'B' its mirror image, and 0x94 (a byte
// above 0x7F) a frame.
Font testFont() {
    Font font;
    font.height = 8;
    const std::uint8_t a[8] = {0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE, 0x01};
    const std::uint8_t b[8] = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0x80};
    const std::uint8_t frame[8] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
    for (int row = 0; row < 8; ++row) {
        font.rows['A' * 8 + row] = a[row];
        font.rows['B' * 8 + row] = b[row];
        font.rows[0x94 * 8 + row] = frame[row];
    }
    return font;
}

// The pixels a glyph of testFont() sets with its top-left corner at (x, y).
Points glyphPixels(const Font& font, std::uint8_t glyph, int x, int y) {
    Points points;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            if (font.row(glyph, row) & (0x80 >> column)) points.insert({x + column, y + row});
    return points;
}

std::string testName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

// ---------------------------------------------------------------------------------------
// Lines

struct LineCase {
    const char* name;
    Point from, to;
    Points pixels;  // the thin line, both directions alike
};

// Slopes without exact halves, so that the nearest pixel is unambiguous.
const LineCase LINE_CASES[] = {
    {"point", {5, 5}, {5, 5}, {{5, 5}}},
    {"horizontal", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
    {"vertical", {4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
    {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    {"anti-diagonal", {1, 4}, {4, 1}, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
    {"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
    {"shallow falling", {0, 5}, {5, 3}, {{0, 5}, {1, 5}, {2, 4}, {3, 4}, {4, 3}, {5, 3}}},
    {"steep", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
};

TEST(FramebufferLine, DrawsTheNearestPixelsWithBothEndPointsInEitherDirection) {
    const int ox = 100, oy = 200;
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(c.name);
        const Points expected = shifted(c.pixels, ox, oy);
        for (bool reversed : {false, true}) {
            Screen fb = blankScreen();
            Point a{c.from.first + ox, c.from.second + oy}, b{c.to.first + ox, c.to.second + oy};
            if (reversed) std::swap(a, b);
            fbLine(*fb, a.first, a.second, b.first, b.second, RED, 1);
            EXPECT_EQ(pixelsOf(*fb), expected) << (reversed ? "drawn from the far end" : "");
            EXPECT_EQ(fb->at(a.first, a.second), RED);
        }
    }
}

// Where the line passes exactly halfway between two pixels, the larger minor coordinate
// wins, whichever end the line is drawn from.
TEST(FramebufferLine, AnExactHalfTakesTheLargerMinorCoordinateInBothDirections) {
    const LineCase halves[] = {
        {"rising", {0, 0}, {2, 1}, {{0, 0}, {1, 1}, {2, 1}}},
        {"falling", {0, 1}, {2, 0}, {{0, 1}, {1, 1}, {2, 0}}},
        {"long", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"steep", {0, 0}, {1, 2}, {{0, 0}, {1, 1}, {1, 2}}},
        {"steep leaning left", {1, 0}, {0, 2}, {{1, 0}, {1, 1}, {0, 2}}},
    };
    for (const LineCase& c : halves) {
        SCOPED_TRACE(c.name);
        for (bool reversed : {false, true}) {
            Screen fb = blankScreen();
            Point a{c.from.first + 300, c.from.second + 100}, b{c.to.first + 300, c.to.second + 100};
            if (reversed) std::swap(a, b);
            fbLine(*fb, a.first, a.second, b.first, b.second, RED, 1);
            EXPECT_EQ(pixelsOf(*fb), shifted(c.pixels, 300, 100)) << (reversed ? "drawn from the far end" : "");
        }
    }
}

// Width 3 thickens a mostly horizontal line (the diagonals included) vertically and a
// mostly vertical one horizontally: each pixel of the thin line becomes three across it.
TEST(FramebufferLine, WidthThreeIsThreePixelsAcrossTheLine) {
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(c.name);
        const bool steep = std::abs(c.to.second - c.from.second) > std::abs(c.to.first - c.from.first);
        Points expected;
        for (auto [x, y] : shifted(c.pixels, 100, 200))
            for (int k = -1; k <= 1; ++k) expected.insert(steep ? Point{x + k, y} : Point{x, y + k});
        Screen fb = blankScreen();
        fbLine(*fb, c.from.first + 100, c.from.second + 200, c.to.first + 100, c.to.second + 200, RED, 3);
        EXPECT_EQ(pixelsOf(*fb), expected);
    }
}

TEST(FramebufferLine, EveryWidthButThreeIsOnePixel) {
    Screen thin = blankScreen();
    fbLine(*thin, 10, 10, 40, 25, WHITE, 1);
    ASSERT_EQ(pixelsOf(*thin).size(), 31u);
    for (int width : {0, 2, 4, -1}) {
        SCOPED_TRACE(width);
        Screen fb = blankScreen();
        fbLine(*fb, 10, 10, 40, 25, WHITE, width);
        EXPECT_TRUE(sameScreen(*fb, *thin, testName()));
    }
}

// End points anywhere in the range of int: only the part on the screen is drawn, fast
// and without overflow.
TEST(FramebufferLine, FarOffEndPointsDrawOnlyTheVisiblePart) {
    Screen row = blankScreen();
    fbLine(*row, INT_MIN, 240, INT_MAX, 240, WHITE, 3);
    Screen rowExpected = blankScreen();
    fbBar(*rowExpected, 0, 239, GRAPHICS_WIDTH - 1, 241, WHITE);
    EXPECT_TRUE(sameScreen(*row, *rowExpected, testName() + "-row"));

    Screen column = blankScreen();
    fbLine(*column, 320, INT_MAX, 320, INT_MIN, WHITE, 1);
    Screen columnExpected = blankScreen();
    fbBar(*columnExpected, 320, 0, 320, GRAPHICS_HEIGHT - 1, WHITE);
    EXPECT_TRUE(sameScreen(*column, *columnExpected, testName() + "-column"));

    Screen diagonal = blankScreen();
    fbLine(*diagonal, -1000000, -1000000, 1000000, 1000000, WHITE, 1);
    Points expected;
    for (int i = 0; i < GRAPHICS_HEIGHT; ++i) expected.insert({i, i});
    EXPECT_EQ(pixelsOf(*diagonal), expected);

    Screen nothing = blankScreen();
    fbLine(*nothing, INT_MIN, INT_MIN, -1, INT_MAX, WHITE, 3);
    fbLine(*nothing, 641, -5, INT_MAX, 500, WHITE, 3);
    EXPECT_TRUE(pixelsOf(*nothing).empty());
}

// ---------------------------------------------------------------------------------------
// Clipping: a shape drawn across an edge shows exactly the part of it that lies on the
// screen, as the same shape drawn in the middle and moved there would show. Pixels that
// wrapped to the other side or to the next row would show as differences.

struct Shape {
    const char* name;
    std::function<void(Framebuffer&, int, int)> draw;  // around the origin (x, y), within 45 pixels
};

// The circles' centres and radii are 16-bit numbers; every one the tests give fits.
std::int16_t short16(long long value) {
    EXPECT_EQ(static_cast<std::int16_t>(value), value) << "not a 16-bit number";
    return static_cast<std::int16_t>(value);
}

const Font& sharedTestFont() {
    static const Font font = testFont();
    return font;
}

const Shape SHAPES[] = {
    {"thin line", [](Framebuffer& fb, int x, int y) { fbLine(fb, x - 40, y - 30, x + 40, y + 25, WHITE, 1); }},
    {"thick steep line", [](Framebuffer& fb, int x, int y) { fbLine(fb, x - 10, y - 40, x + 15, y + 40, CYAN, 3); }},
    {"circle", [](Framebuffer& fb, int x, int y) { fbCircle(fb, short16(x), short16(y), 39, LIGHT_RED, 1); }},
    {"thick circle", [](Framebuffer& fb, int x, int y) { fbCircle(fb, short16(x), short16(y), 35, YELLOW, 3); }},
    {"rectangle", [](Framebuffer& fb, int x, int y) { fbRectangle(fb, x - 40, y - 20, x + 40, y + 20, GREEN, 1); }},
    {"bar", [](Framebuffer& fb, int x, int y) { fbBar(fb, x - 40, y - 20, x + 40, y + 20, BLUE); }},
    {"text", [](Framebuffer& fb, int x, int y) { fbText(fb, sharedTestFont(), x - 40, y - 4, "ABABA\x94" "BABA", WHITE); }},
};

struct Edge {
    const char* name;
    int x, y;
};

const Edge EDGES[] = {
    {"right edge", 630, 240},      {"just past the right edge", 675, 240}, {"left edge", -3, 240},
    {"top edge", 320, -2},         {"bottom edge", 320, 470},              {"bottom right", 636, 477},
    {"top left", -35, -30},        {"far off the right", 5000, 240},       {"far above", 320, -5000},
};

TEST(FramebufferClipping, EveryShapeShowsOnlyItsPartOnTheScreen) {
    const int cx = 320, cy = 240;
    for (const Shape& shape : SHAPES) {
        Screen middle = blankScreen();
        shape.draw(*middle, cx, cy);
        for (const Edge& edge : EDGES) {
            SCOPED_TRACE(std::string(shape.name) + " at the " + edge.name);
            Screen clipped = blankScreen();
            shape.draw(*clipped, edge.x, edge.y);
            Screen expected = blankScreen();
            for (int y = 0; y < GRAPHICS_HEIGHT; ++y) {
                for (int x = 0; x < GRAPHICS_WIDTH; ++x) {
                    const long sx = long{x} - edge.x + cx, sy = long{y} - edge.y + cy;
                    if (sx >= 0 && sx < GRAPHICS_WIDTH && sy >= 0 && sy < GRAPHICS_HEIGHT)
                        expected->pixels[y * GRAPHICS_WIDTH + x] = middle->at(int(sx), int(sy));
                }
            }
            EXPECT_TRUE(sameScreen(*clipped, *expected, testName()));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Circles

// The pixels of the screen on the thin circle, by its rule (tests/support/circle_rule.h).
Points thinCircleByRule(long long cx, long long cy, long long radius) {
    Points points;
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y)
        for (int x = 0; x < GRAPHICS_WIDTH; ++x)
            if (onThinCircle(x - cx, y - cy, radius)) points.insert({x, y});
    return points;
}

// The pixels of the screen whose distance d from the centre rounds to radius - 1, radius or
// radius + 1: (2 radius - 3)^2 <= 4 d^2 < (2 radius + 3)^2.
Points thickCircleByRule(long long cx, long long cy, long long radius) {
    Points points;
    const long long inner = std::max(2 * radius - 3, 0LL), outer = 2 * radius + 3;
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y) {
        for (int x = 0; x < GRAPHICS_WIDTH; ++x) {
            const long long dx = x - cx, dy = y - cy, d2 = 4 * (dx * dx + dy * dy);
            if (d2 >= inner * inner && d2 < outer * outer) points.insert({x, y});
        }
    }
    return points;
}

TEST(FramebufferCircle, CoinCirclesHaveTheirExactRadiusAndNoGaps) {
    const std::int16_t cx = 320, cy = 240;
    for (std::int16_t radius : {std::int16_t{39}, std::int16_t{35}, std::int16_t{10}, std::int16_t{1}}) {
        SCOPED_TRACE(radius);
        Screen fb = blankScreen();
        fbCircle(*fb, cx, cy, radius, WHITE, 1);
        const Points pixels = pixelsOf(*fb);
        EXPECT_EQ(pixels, thinCircleByRule(cx, cy, radius));

        // The four extreme points, and nothing beyond them.
        for (Point p : {Point{cx - radius, cy}, Point{cx + radius, cy}, Point{cx, cy - radius}, Point{cx, cy + radius}})
            EXPECT_TRUE(pixels.count(p)) << p.first << ", " << p.second;
        for (auto [x, y] : pixels) {
            EXPECT_LE(std::abs(x - cx), radius);
            EXPECT_LE(std::abs(y - cy), radius);
            EXPECT_LE(std::abs(std::hypot(x - cx, y - cy) - radius), 0.5) << x << ", " << y;
        }

        // Symmetric about both axes and both diagonals.
        for (auto [x, y] : pixels) {
            const int dx = x - cx, dy = y - cy;
            for (Point mirror : {Point{cx - dx, cy + dy}, Point{cx + dx, cy - dy}, Point{cx + dy, cy + dx}})
                EXPECT_TRUE(pixels.count(mirror)) << "mirror of " << x << ", " << y;
        }

        // Closed: a 4-connected fill from the centre stays inside and reaches every pixel
        // more than one pixel inside the radius.
        fbFloodFill(*fb, cx, cy, WHITE, RED);
        for (int y = 0; y < GRAPHICS_HEIGHT; ++y) {
            for (int x = 0; x < GRAPHICS_WIDTH; ++x) {
                const double distance = std::hypot(x - cx, y - cy);
                if (distance > radius + 0.5) {
                    ASSERT_EQ(fb->at(x, y), BLACK) << x << ", " << y;
                } else if (distance < radius - 1) {
                    ASSERT_EQ(fb->at(x, y), RED) << x << ", " << y;
                }
            }
        }
    }
}

// A coin at the centre of column 1 spans exactly the 79 pixels of its open column.
TEST(FramebufferCircle, CoinSpansItsOpenColumnExactly) {
    Screen fb = blankScreen();
    fbCircle(*fb, 50, 40, 39, WHITE, 1);
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (auto [x, y] : pixelsOf(*fb)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ((std::vector{left, right, top, bottom}), (std::vector{11, 89, 1, 79}));
}

TEST(FramebufferCircle, DegenerateRadii) {
    Screen point = blankScreen();
    fbCircle(*point, 100, 100, 0, WHITE, 1);
    EXPECT_EQ(pixelsOf(*point), (Points{{100, 100}}));

    Screen none = blankScreen();
    fbCircle(*none, 100, 100, -4, WHITE, 3);
    EXPECT_TRUE(pixelsOf(*none).empty());
}

// Circles of which only an arc crosses the screen, up to the largest 16-bit radius: at the
// top, at the sides, near the octants' ends (45 degrees from the centre) and through a
// corner; and circles that pass just beside the screen, which draw nothing.
TEST(FramebufferCircle, ALargeCircleDrawsTheArcThatCrossesTheScreen) {
    const struct {
        int cx, cy, radius;
        bool shows;
    } circles[] = {
        {320, 30240, 30000, true},    {-29700, 240, 30000, true},  {30600, 300, 30000, true},
        {-21000, -21100, 30000, true}, {21500, 21450, 30000, true}, {-7000, 7400, 10000, true},
        {700, -700, 1000, true},       {320, 240, 400, true},       {-20000, 10000, 22360, true},
        {320, 32767, 32767, true},     {-32768, 240, 32767, false}, {-32768, -32768, 32767, false},
        {32767, 32767, 32767, false},  {320, -32768, 32767, false},
    };
    for (const auto& c : circles) {
        SCOPED_TRACE(testing::Message() << c.cx << ", " << c.cy << " radius " << c.radius);
        Screen fb = blankScreen();
        fbCircle(*fb, short16(c.cx), short16(c.cy), short16(c.radius), WHITE, 1);
        const Points expected = thinCircleByRule(c.cx, c.cy, c.radius);
        EXPECT_EQ(!expected.empty(), c.shows);
        EXPECT_EQ(pixelsOf(*fb), expected);
    }
}

// Width 3 is a closed band three pixels across: it holds the thin circles one inside and
// one outside, and keeps a fill inside from getting out.
TEST(FramebufferCircle, WidthThreeIsABandAroundTheRadius) {
    const std::int16_t cx = 200, cy = 200, radius = 35;
    Screen fb = blankScreen();
    fbCircle(*fb, cx, cy, radius, WHITE, 3);
    EXPECT_EQ(pixelsOf(*fb), thickCircleByRule(cx, cy, radius));
    for (int r : {radius - 1, radius + 0, radius + 1})
        for (auto [x, y] : thinCircleByRule(cx, cy, r))
            EXPECT_EQ(fb->at(x, y), WHITE) << "radius " << r << " at " << x << ", " << y;
    for (auto [x, y] : pixelsOf(*fb)) EXPECT_LE(std::abs(std::hypot(x - cx, y - cy) - radius), 1.5);
    fbFloodFill(*fb, cx, cy, WHITE, RED);
    EXPECT_EQ(fb->at(0, 0), BLACK);
    EXPECT_EQ(fb->at(cx + radius - 2, cy), RED);
}

// ---------------------------------------------------------------------------------------
// Rectangles and bars

TEST(FramebufferRectangle, IsTheFourEdgesInAnyCornerOrder) {
    Screen expected = blankScreen();
    fbBar(*expected, 100, 50, 140, 80, GREEN);
    fbBar(*expected, 101, 51, 139, 79, BLACK);
    for (auto [x1, y1, x2, y2] : {std::tuple{100, 50, 140, 80}, std::tuple{140, 80, 100, 50}, std::tuple{100, 80, 140, 50}}) {
        Screen fb = blankScreen();
        fbRectangle(*fb, x1, y1, x2, y2, GREEN, 1);
        EXPECT_TRUE(sameScreen(*fb, *expected, testName()));
    }
}

TEST(FramebufferRectangle, ThickEdgesAreThreePixelsAcross) {
    Screen expected = blankScreen();
    fbBar(*expected, 100, 49, 140, 51, WHITE);  // top, thickened vertically
    fbBar(*expected, 100, 79, 140, 81, WHITE);  // bottom
    fbBar(*expected, 99, 50, 101, 80, WHITE);   // left, thickened horizontally
    fbBar(*expected, 139, 50, 141, 80, WHITE);  // right
    Screen fb = blankScreen();
    fbRectangle(*fb, 100, 50, 140, 80, WHITE, 3);
    EXPECT_TRUE(sameScreen(*fb, *expected, testName()));
}

TEST(FramebufferBar, FillsEveryPixelEdgesIncluded) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Point topLeft, bottomRight;
        std::size_t count;
    };
    const Case cases[] = {
        {"ordered corners", 10, 20, 30, 25, {10, 20}, {30, 25}, 21 * 6},
        {"swapped corners", 30, 25, 10, 20, {10, 20}, {30, 25}, 21 * 6},
        {"one pixel", 7, 9, 7, 9, {7, 9}, {7, 9}, 1},
        {"past the bottom right", 630, 470, 700, 500, {630, 470}, {639, 479}, 10 * 10},
        {"across the top left", -5, -5, 2, 3, {0, 0}, {2, 3}, 3 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen fb = blankScreen();
        fbBar(*fb, c.x1, c.y1, c.x2, c.y2, MAGENTA);
        const Points pixels = pixelsOf(*fb);
        EXPECT_EQ(pixels.size(), c.count);
        EXPECT_EQ(*pixels.begin(), c.topLeft);
        EXPECT_EQ(*pixels.rbegin(), c.bottomRight);
    }
    Screen offScreen = blankScreen();
    fbBar(*offScreen, 640, 0, 700, 479, MAGENTA);
    fbBar(*offScreen, -10, -10, -1, -1, MAGENTA);
    fbBar(*offScreen, 0, 480, 639, 480, MAGENTA);
    EXPECT_TRUE(pixelsOf(*offScreen).empty());
}

// ---------------------------------------------------------------------------------------
// Flood fill

TEST(FramebufferFloodFill, FillsTheInsideOfARectangleOutline) {
    Screen fb = blankScreen();
    fbRectangle(*fb, 90, 0, 100, 400, WHITE, 1);
    fbFloodFill(*fb, 91, 1, WHITE, WHITE);
    Screen expected = blankScreen();
    fbBar(*expected, 90, 0, 100, 400, WHITE);
    EXPECT_TRUE(sameScreen(*fb, *expected, testName() + "-white"));

    // In another colour than the border, over pixels of other colours, the fill colour
    // itself included: all of the inside takes the fill colour, the outline stays.
    Screen mixed = blankScreen();
    fbRectangle(*mixed, 20, 20, 120, 60, WHITE, 1);
    fbBar(*mixed, 70, 21, 72, 59, RED);  // a wall of the fill colour across the inside
    fbText(*mixed, sharedTestFont(), 30, 30, "AB", GREEN);
    fbFloodFill(*mixed, 25, 25, WHITE, RED);
    Screen mixedExpected = blankScreen();
    fbBar(*mixedExpected, 20, 20, 120, 60, WHITE);
    fbBar(*mixedExpected, 21, 21, 119, 59, RED);
    EXPECT_TRUE(sameScreen(*mixed, *mixedExpected, testName() + "-mixed"));
}

TEST(FramebufferFloodFill, SeedOnTheBorderColourOrOffTheScreenFillsNothing) {
    Screen fb = blankScreen();
    fbRectangle(*fb, 0, 401, 639, 479, WHITE, 1);
    fbBar(*fb, 0, 400, 640, 410, WHITE);
    auto before = std::make_unique<Framebuffer>(*fb);
    for (Point seed : {Point{1, 401}, Point{0, 479}, Point{-1, 420}, Point{640, 420}, Point{10, 480}}) {
        fbFloodFill(*fb, seed.first, seed.second, WHITE, RED);
        EXPECT_TRUE(sameScreen(*fb, *before, testName())) << seed.first << ", " << seed.second;
    }
}

// Each fill marks what it filled with a mark of its own, and the marks run out after 255
// fills. Boxes filled in turn, 255 and 256 of them, are each filled again exactly as many
// fills later as the marks take to come round: every fill must still fill all of its box.
TEST(FramebufferFloodFill, FillsCompletelyAfterTheMarksComeRound) {
    for (int boxes : {255, 256}) {
        SCOPED_TRACE(testing::Message() << boxes << " boxes");
        Screen fb = blankScreen();
        const auto corner = [](int box) { return Point{10 * (box % 64), 10 * (box / 64)}; };
        for (int box = 0; box < boxes; ++box)
            fbRectangle(*fb, corner(box).first, corner(box).second, corner(box).first + 9, corner(box).second + 9,
                        WHITE, 1);
        for (int round = 1; round <= 3; ++round) {
            const Colour colour = round % 2 == 1 ? RED : GREEN;
            for (int box = 0; box < boxes; ++box) {
                const auto [left, top] = corner(box);
                fbFloodFill(*fb, left + 1 + box % 8, top + 1 + round, WHITE, colour);
                int unfilled = 0;
                for (int y = top + 1; y <= top + 8; ++y)
                    for (int x = left + 1; x <= left + 8; ++x) unfilled += fb->at(x, y) != colour;
                ASSERT_EQ(unfilled, 0) << "round " << round << ", box " << box;
            }
        }
    }
}

// The last bar of the frame lies across the right edge of the screen: its fill stops there.
TEST(FramebufferFloodFill, StopsAtTheScreenEdge) {
    Screen fb = blankScreen();
    fbRectangle(*fb, 630, 0, 640, 400, WHITE, 1);
    fbFloodFill(*fb, 631, 1, WHITE, WHITE);
    Screen expected = blankScreen();
    fbBar(*expected, 630, 0, 639, 400, WHITE);
    EXPECT_TRUE(sameScreen(*fb, *expected, testName()));
}

// Pixels that touch only at a corner are not connected.
TEST(FramebufferFloodFill, ConnectsOnlyThroughEdgesNotCorners) {
    Screen fb = blankScreen();
    fbLine(*fb, 0, 0, 479, 479, WHITE, 1);
    fbFloodFill(*fb, 300, 10, WHITE, BLUE);
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y)
        for (int x = 0; x < GRAPHICS_WIDTH; ++x)
            ASSERT_EQ(fb->at(x, y), x == y ? WHITE : x > y ? BLUE : BLACK) << x << ", " << y;
}

// The fill against a plain breadth-first search, on screens that give it many runs per
// row, regions that turn back on themselves, and the whole screen.
Screen referenceFill(const Framebuffer& start, int sx, int sy, Colour border, Colour fill) {
    Screen fb = std::make_unique<Framebuffer>(start);
    if (fb->at(sx, sy) == border) return fb;
    std::vector<bool> seen(fb->pixels.size());
    std::queue<Point> queue;
    queue.push({sx, sy});
    seen[sy * GRAPHICS_WIDTH + sx] = true;
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop();
        fb->pixels[y * GRAPHICS_WIDTH + x] = fill;
        for (auto [nx, ny] : {Point{x - 1, y}, Point{x + 1, y}, Point{x, y - 1}, Point{x, y + 1}}) {
            if (nx < 0 || nx >= GRAPHICS_WIDTH || ny < 0 || ny >= GRAPHICS_HEIGHT) continue;
            const int i = ny * GRAPHICS_WIDTH + nx;
            if (seen[i] || start.pixels[i] == border) continue;
            seen[i] = true;
            queue.push({nx, ny});
        }
    }
    return fb;
}

Screen noise(double density, unsigned seed) {
    Screen fb = blankScreen();
    std::mt19937 random(seed);
    std::bernoulli_distribution isBorder(density);
    std::uniform_int_distribution<int> otherColour(0, 14);
    for (auto& pixel : fb->pixels) pixel = static_cast<std::uint8_t>(isBorder(random) ? WHITE : otherColour(random));
    return fb;
}

// Vertical walls at every odd x below the top row: 320 runs in every row.
Screen comb() {
    Screen fb = blankScreen();
    for (int x = 1; x < GRAPHICS_WIDTH; x += 2) fbLine(*fb, x, 1, x, GRAPHICS_HEIGHT - 1, WHITE, 1);
    return fb;
}

// Horizontal walls leaving a gap at alternate ends: one path back and forth down the screen.
Screen serpentine() {
    Screen fb = blankScreen();
    for (int y = 3, n = 0; y < GRAPHICS_HEIGHT; y += 4, ++n)
        fbLine(*fb, n % 2 ? 5 : 0, y, n % 2 ? GRAPHICS_WIDTH - 1 : GRAPHICS_WIDTH - 6, y, WHITE, 1);
    return fb;
}

TEST(FramebufferFloodFill, AgreesWithABreadthFirstSearch) {
    struct Case {
        const char* name;
        Screen start;
        std::vector<Point> seeds;
    };
    std::vector<Case> cases;
    cases.push_back({"empty screen", blankScreen(), {{0, 0}, {639, 479}}});
    cases.push_back({"sparse noise", noise(0.3, 1), {{320, 240}, {0, 0}, {5, 400}}});
    cases.push_back({"dense noise", noise(0.45, 2), {{320, 240}, {100, 100}, {600, 20}}});
    cases.push_back({"comb", comb(), {{0, 0}, {300, 300}}});
    cases.push_back({"serpentine", serpentine(), {{600, 470}, {0, 0}}});
    for (const Case& c : cases) {
        for (Point seed : c.seeds) {
            SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(seed.first) + ", " + std::to_string(seed.second));
            Screen fb = std::make_unique<Framebuffer>(*c.start);
            fbFloodFill(*fb, seed.first, seed.second, WHITE, RED);
            Screen expected = referenceFill(*c.start, seed.first, seed.second, WHITE, RED);
            EXPECT_TRUE(sameScreen(*fb, *expected, testName()));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Text

TEST(FramebufferText, SetsOnlyTheGlyphsPixelsEightApart) {
    const Font font = testFont();
    Screen fb = blankScreen();
    fbBar(*fb, 40, 40, 100, 60, BLUE);
    fbText(*fb, font, 50, 45, "AB\x94", YELLOW);

    Screen expected = blankScreen();
    fbBar(*expected, 40, 40, 100, 60, BLUE);
    Points glyphs = glyphPixels(font, 'A', 50, 45);
    glyphs.merge(glyphPixels(font, 'B', 58, 45));
    glyphs.merge(glyphPixels(font, 0x94, 66, 45));
    for (auto [x, y] : glyphs) fbBar(*expected, x, y, x, y, YELLOW);
    EXPECT_TRUE(sameScreen(*fb, *expected, testName()));
}

}  // namespace
