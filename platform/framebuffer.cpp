// The graphics screen's drawing operations: Bresenham lines, midpoint circles, bars, a
// scanline flood fill and 8 x 8 text, every pixel clipped to the screen.
#include "platform/framebuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Coordinates are widened before any arithmetic, so that end points anywhere in the
// range of int neither overflow nor cost time for their off-screen part.
using Wide = long long;
__extension__ using Huge = __int128;

bool onScreen(Wide x, Wide y) {
    return x >= 0 && x < GRAPHICS_WIDTH && y >= 0 && y < GRAPHICS_HEIGHT;
}

std::size_t indexOf(Wide x, Wide y) { return static_cast<std::size_t>(y * GRAPHICS_WIDTH + x); }

void plot(Framebuffer& fb, Wide x, Wide y, Colour colour) {
    if (onScreen(x, y)) fb.pixels[indexOf(x, y)] = colour;
}

// How far a line reaches to each side of its own pixel: 1 for the thick width 3.
Wide spreadOf(int width) { return width == 3 ? 1 : 0; }

// A run of pixels across the thickness: along y when `vertical`, else along x.
void plotAcross(Framebuffer& fb, Wide x, Wide y, bool vertical, Wide spread, Colour colour) {
    for (Wide k = -spread; k <= spread; ++k) {
        if (vertical)
            plot(fb, x, y + k, colour);
        else
            plot(fb, x + k, y, colour);
    }
}

}  // namespace

void fbClear(Framebuffer& fb, Colour colour) { fb.pixels.fill(colour); }

// The line is walked along its major axis t (x for a mostly horizontal line); at each t the
// minor coordinate m is the one nearest the exact line, halves rounded up, kept by
// Bresenham's error term. Only the on-screen part of the major axis is walked.
void fbLine(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour, int width) {
    const bool steep = std::abs(Wide{y2} - y1) > std::abs(Wide{x2} - x1);
    Wide t1 = steep ? y1 : x1, m1 = steep ? x1 : y1;
    Wide t2 = steep ? y2 : x2, m2 = steep ? x2 : y2;
    if (t1 > t2) {
        std::swap(t1, t2);
        std::swap(m1, m2);
    }
    const Wide dt = t2 - t1, dm = m2 - m1;
    const Wide from = std::max<Wide>(t1, 0);
    const Wide to = std::min<Wide>(t2, (steep ? GRAPHICS_HEIGHT : GRAPHICS_WIDTH) - 1);
    if (from > to) return;
    const Wide spread = spreadOf(width);
    if (dt == 0) {
        plotAcross(fb, steep ? m1 : t1, steep ? t1 : m1, !steep, spread, colour);
        return;
    }
    // m(t) = m1 + floor((2 (t - t1) dm + dt) / (2 dt)); `error` is that numerator modulo 2 dt.
    const Wide period = 2 * dt;
    const Huge start = Huge{2} * (from - t1) * dm + dt;
    Huge quotient = start / period, remainder = start % period;
    if (remainder < 0) {
        remainder += period;
        --quotient;
    }
    Wide m = m1 + static_cast<Wide>(quotient);
    Wide error = static_cast<Wide>(remainder);
    for (Wide t = from; t <= to; ++t) {
        plotAcross(fb, steep ? m : t, steep ? t : m, !steep, spread, colour);
        error += 2 * dm;  // |dm| <= dt, so one correction step is enough
        if (error >= period) {
            error -= period;
            ++m;
        } else if (error < 0) {
            error += period;
            --m;
        }
    }
}

namespace {

// Width 3: every pixel whose distance from the centre rounds to radius - 1, radius or
// radius + 1, that is (2 radius - 3)^2 <= 4 d^2 < (2 radius + 3)^2. Only the part of the
// surrounding square that lies on the screen is looked at.
void ring(Framebuffer& fb, Wide cx, Wide cy, Wide radius, Colour colour) {
    const Wide reach = radius + 1;
    const Wide inner = std::max<Wide>(2 * radius - 3, 0), outer = 2 * radius + 3;
    const Wide left = std::max<Wide>(cx - reach, 0), right = std::min<Wide>(cx + reach, GRAPHICS_WIDTH - 1);
    const Wide top = std::max<Wide>(cy - reach, 0), bottom = std::min<Wide>(cy + reach, GRAPHICS_HEIGHT - 1);
    for (Wide y = top; y <= bottom; ++y) {
        for (Wide x = left; x <= right; ++x) {
            const Wide dx = x - cx, dy = y - cy, d2 = 4 * (dx * dx + dy * dy);
            if (d2 >= inner * inner && d2 < outer * outer) plot(fb, x, y, colour);
        }
    }
}

// The eight mirrored points of the octant's point (x, y).
void plotOctants(Framebuffer& fb, Wide cx, Wide cy, Wide x, Wide y, Colour colour) {
    for (Wide sx : {-x, x}) {
        for (Wide sy : {-y, y}) {
            plot(fb, cx + sx, cy + sy, colour);
            plot(fb, cx + sy, cy + sx, colour);
        }
    }
}

}  // namespace

// Midpoint algorithm over one octant (x from 0 to y), mirrored to the other seven. Its
// decision at (x, y) is (x + 1)^2 + y^2 - y - radius^2. A 16-bit radius makes the octant at
// most 23170 steps, few enough to walk whole; a circle whose square lies off the screen is
// skipped.
void fbCircle(Framebuffer& fb, std::int16_t cx, std::int16_t cy, std::int16_t radius, Colour colour, int width) {
    if (radius < 0) return;
    const Wide reach = Wide{radius} + 1;
    if (cx + reach < 0 || cx - reach >= GRAPHICS_WIDTH || cy + reach < 0 || cy - reach >= GRAPHICS_HEIGHT)
        return;
    if (spreadOf(width) > 0) {
        ring(fb, cx, cy, radius, colour);
        return;
    }
    Wide x = 0, y = radius, decision = 1 - Wide{radius};
    while (x <= y) {
        plotOctants(fb, cx, cy, x, y, colour);
        if (decision < 0) {
            decision += 2 * x + 3;
        } else {
            decision += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void fbRectangle(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour, int width) {
    fbLine(fb, x1, y1, x2, y1, colour, width);
    fbLine(fb, x2, y1, x2, y2, colour, width);
    fbLine(fb, x2, y2, x1, y2, colour, width);
    fbLine(fb, x1, y2, x1, y1, colour, width);
}

void fbBar(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour) {
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), GRAPHICS_WIDTH - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), GRAPHICS_HEIGHT - 1);
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) {
        auto row = fb.pixels.begin() + static_cast<std::ptrdiff_t>(indexOf(left, y));
        std::fill(row, row + (right - left + 1), colour);
    }
}

namespace {

// The flood fill works on maximal horizontal runs of pixels that are not of the border
// colour. A run is filled and marked the moment it is found, and stacked so that the rows
// above and below it are searched later; a marked run is never found again. Distinct runs
// of one row are parted by at least one border pixel, so a row holds at most 320 of them,
// and the stack never holds more than 320 x 480 runs.
struct Run {
    std::uint16_t y, left, right;
};
constexpr std::size_t MAX_RUNS = (GRAPHICS_WIDTH + 1) / 2 * GRAPHICS_HEIGHT;

struct FloodFill {
    Framebuffer& fb;
    Colour border, fill;
    std::array<Run, MAX_RUNS>& stack;
    // A pixel is marked as filled by this fill when its mark equals `mark`; every fill
    // takes a new mark, so the marks of earlier fills need no clearing.
    std::array<std::uint8_t, GRAPHICS_WIDTH * GRAPHICS_HEIGHT>& marks;
    std::uint8_t mark;
    std::size_t depth = 0;

    bool open(std::size_t i) const { return fb.pixels[i] != border && marks[i] != mark; }

    // Fills and stacks the whole run through (x, y); returns the run's last x.
    int takeRun(int x, int y) {
        const std::size_t row = indexOf(0, y);
        int left = x, right = x;
        while (left > 0 && open(row + left - 1)) --left;
        while (right < GRAPHICS_WIDTH - 1 && open(row + right + 1)) ++right;
        const auto count = static_cast<std::ptrdiff_t>(right - left + 1);
        std::fill_n(fb.pixels.begin() + static_cast<std::ptrdiff_t>(row + left), count, fill);
        std::fill_n(marks.begin() + static_cast<std::ptrdiff_t>(row + left), count, mark);
        stack[depth++] = Run{static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(left),
                             static_cast<std::uint16_t>(right)};
        return right;
    }

    // Takes every run of row y that touches the columns left ... right.
    void searchRow(int y, int left, int right) {
        if (y < 0 || y >= GRAPHICS_HEIGHT) return;
        const std::size_t row = indexOf(0, y);
        for (int x = left; x <= right; ++x) {
            if (open(row + x)) x = takeRun(x, y);
        }
    }

    void run(int x, int y) {
        takeRun(x, y);
        while (depth > 0) {
            const Run r = stack[--depth];
            searchRow(r.y - 1, r.left, r.right);
            searchRow(r.y + 1, r.left, r.right);
        }
    }
};

std::array<Run, MAX_RUNS> fillStack;
std::array<std::uint8_t, GRAPHICS_WIDTH * GRAPHICS_HEIGHT> fillMarks{};
std::uint8_t lastMark = 0;

// A mark no pixel holds yet; after 255 fills the marks start again from clear.
std::uint8_t nextMark() {
    if (++lastMark == 0) {
        fillMarks.fill(0);
        lastMark = 1;
    }
    return lastMark;
}

}  // namespace

void fbFloodFill(Framebuffer& fb, int x, int y, Colour border, Colour fill) {
    if (!onScreen(x, y) || fb.at(x, y) == border) return;
    FloodFill{fb, border, fill, fillStack, fillMarks, nextMark()}.run(x, y);
}

void fbText(Framebuffer& fb, const Font& font, int x, int y, std::string_view text, Colour colour) {
    constexpr Wide GLYPH_WIDTH = 8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Wide left = x + GLYPH_WIDTH * static_cast<Wide>(i);
        if (left >= GRAPHICS_WIDTH) break;
        if (left + GLYPH_WIDTH <= 0) continue;
        const auto glyph = static_cast<std::uint8_t>(text[i]);
        for (int row = 0; row < font.height; ++row) {
            const std::uint8_t bits = font.row(glyph, row);
            for (int column = 0; column < GLYPH_WIDTH; ++column) {
                if (bits & (0x80 >> column)) plot(fb, left + column, Wide{y} + row, colour);
            }
        }
    }
}
