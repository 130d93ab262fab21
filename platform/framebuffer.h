// The graphics screen model: 640 x 480 colour indexes and the drawing operations on it,
// all clipped to the screen. Pure and deterministic: the window host only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colour.h"
#include "platform/font.h"

inline constexpr int GRAPHICS_WIDTH = 640;
inline constexpr int GRAPHICS_HEIGHT = 480;

// Each pixel holds a colour number 0-15; the operations take colours in that range.
struct Framebuffer {
    std::array<std::uint8_t, GRAPHICS_WIDTH * GRAPHICS_HEIGHT> pixels{};
    std::uint8_t at(int x, int y) const { return pixels[y * GRAPHICS_WIDTH + x]; }
};

// Every operation accepts any coordinates: whatever lies off the screen is not drawn.

void fbClear(Framebuffer& fb, Colour colour);
// Both end points included; width 3 draws three pixels wide (a mostly horizontal line is
// thickened vertically, a mostly vertical one horizontally), every other width one.
// Each step along the major axis (x, or y for a mostly vertical line) sets the pixel
// nearest the exact line; where the line passes exactly halfway between two pixels, the
// one with the larger minor coordinate is set (larger y, or larger x), whichever end the
// line is drawn from, so a line and its reverse set the same pixels.
void fbLine(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour, int width);
// The outline of exactly that radius: it spans cx - radius ... cx + radius. At each step
// away from the centre along the nearer axis, b = 0, 1, ... while b <= a, it sets the pixel
// a along the farther axis, a the largest with b^2 + a^2 - a < radius^2, in all eight
// octants; radius 0 is the centre alone. Width 3 draws the band of pixels whose distance from the centre rounds to
// radius - 1 ... radius + 1; a negative radius draws nothing. Centre and radius are 16-bit
// numbers, as the PC's graphics device took them.
void fbCircle(Framebuffer& fb, std::int16_t cx, std::int16_t cy, std::int16_t radius, Colour colour, int width);
// The four lines (x1, y1)-(x2, y1)-(x2, y2)-(x1, y2)-(x1, y1).
void fbRectangle(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour, int width);
// Every pixel of the rectangle, edges included.
void fbBar(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour);
// Every pixel 4-connected to the seed through pixels not of the border colour takes the
// fill colour; a seed of the border colour, or off the screen, fills nothing. Works on a
// fixed scanline stack inside the module: no recursion, no allocation, one fill at a time.
void fbFloodFill(Framebuffer& fb, int x, int y, Colour border, Colour fill);
// The set pixels of each glyph only, the first glyph's top-left corner at (x, y), 8 apart.
void fbText(Framebuffer& fb, const Font& font, int x, int y, std::string_view text, Colour colour);
