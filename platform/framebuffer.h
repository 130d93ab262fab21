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

struct Framebuffer {
    std::array<std::uint8_t, GRAPHICS_WIDTH * GRAPHICS_HEIGHT> pixels{};
    std::uint8_t at(int x, int y) const { return pixels[y * GRAPHICS_WIDTH + x]; }
};

void fbClear(Framebuffer& fb, Colour colour);
// Both end points included; width 3 draws three pixels wide, every other width one.
void fbLine(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour, int width);
void fbCircle(Framebuffer& fb, int cx, int cy, int radius, Colour colour, int width);
void fbRectangle(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour, int width);
// Every pixel of the rectangle, edges included.
void fbBar(Framebuffer& fb, int x1, int y1, int x2, int y2, Colour colour);
// A seed of the border colour fills nothing.
void fbFloodFill(Framebuffer& fb, int x, int y, Colour border, Colour fill);
void fbText(Framebuffer& fb, const Font& font, int x, int y, std::string_view text, Colour colour);
