// The graphics device: a 640 x 480 screen in the 16 standard colours, with lines, circles,
// rectangles, bars, flood fill and text in an 8 x 8 font. Drawing while the device is not
// open writes a line on the text screen and ends the program with exit code 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/colour.h"

// Opens the device with its defaults: black screen, drawing colour 15, solid lines of
// normal width, solid fill in colour 15. `deviceFiles` is where the device would keep its
// own files; the game passes a blank, which names no place, and the device reads its
// 8 x 8 font from its standard place (see setGraphicsFontPath). When the font cannot be
// read, opening fails and the device stays closed.
void openGraphics(std::string_view deviceFiles);
// Back to the text screen; does nothing when the device is not open.
void closeGraphics();

// The values of the line and fill styles that the game passes.
inline constexpr int SOLID_LINE = 0;
inline constexpr int THICK_WIDTH = 3;
inline constexpr int SOLID_FILL = 1;

// Only the low four bits count.
void setDrawColour(Colour colour);
// Only the solid style is drawn; width 3 draws three pixels wide, any other width one.
void setLineStyle(int style, unsigned pattern, int width);
void drawLine(int x1, int y1, int x2, int y2);
// Centre and radius are 16-bit numbers, as the PC's device took them.
void drawCircle(std::int16_t x, std::int16_t y, std::int16_t radius);
void drawRectangle(int x1, int y1, int x2, int y2);
// Every pattern fills solid; only the low four bits of the colour count.
void setFillStyle(int pattern, Colour colour);
void fillBar(int x1, int y1, int x2, int y2);
// Fills every pixel 4-connected to the seed that is not of the border colour, in the
// fill colour; a seed of the border colour fills nothing.
void floodFill(int x, int y, Colour border);
// Sets only the glyphs' own pixels, top-left corner of the first glyph at (x, y).
void drawTextAt(int x, int y, std::string_view text);
