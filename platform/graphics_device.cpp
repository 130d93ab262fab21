// The graphics device's operations over its state (open or closed, the drawing colour, line
// width and fill colour), the framebuffer and the 8 x 8 font. Any drawing while it is closed
// ends the program.
#include "platform/graphics_device.h"

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/text_console.h"

namespace {

constexpr std::string_view NOT_INITIALISED =
    "Graphics not initialised: the graphics screen could not be opened."_cp850;

GraphicsState& device = graphicsState();
Framebuffer& theFramebuffer = mutableFramebuffer();

// As on the PC: the device keeps the low four bits of every colour number (the draw banner's
// 135 draws in 7).
Colour lowFourBits(Colour colour) { return colour & 0x0F; }

// Ends the program when the device is not open, with one line on the text screen.
void requireOpen() {
    if (device.open) return;
    if (textScreen().cursorColumn != 1) endLine();
    writeText(NOT_INITIALISED);
    endLine();
    endProgram(1);
}

}  // namespace

// As on the PC: the place of the device's own files is taken and not used; the device finds
// its font in its own place.
void openGraphics(std::string_view) {
    device = GraphicsState{};
    if (!loadFont(graphicsFontPath(), GRAPHICS_FONT_HEIGHT, graphicsDeviceFont())) return;
    fbClear(theFramebuffer, BLACK);
    device.open = true;
}

void closeGraphics() { device.open = false; }

void setDrawColour(Colour colour) {
    requireOpen();
    device.drawColour = lowFourBits(colour);
}

// As on the PC as the game uses it: only solid lines are drawn, so style and pattern change
// nothing; width 3 is thick, every other width one pixel.
void setLineStyle(int, unsigned, int width) {
    requireOpen();
    device.lineWidth = width;
}

void drawLine(int x1, int y1, int x2, int y2) {
    requireOpen();
    fbLine(theFramebuffer, x1, y1, x2, y2, device.drawColour, device.lineWidth);
}

void drawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) {
    requireOpen();
    fbCircle(theFramebuffer, x, y, radius, device.drawColour, device.lineWidth);
}

void drawRectangle(int x1, int y1, int x2, int y2) {
    requireOpen();
    fbRectangle(theFramebuffer, x1, y1, x2, y2, device.drawColour, device.lineWidth);
}

void setFillStyle(int, Colour colour) {
    requireOpen();
    device.fillColour = lowFourBits(colour);
}

void fillBar(int x1, int y1, int x2, int y2) {
    requireOpen();
    fbBar(theFramebuffer, x1, y1, x2, y2, device.fillColour);
    textsErase(device.texts, x1, y1, x2, y2);
}

void floodFill(int x, int y, Colour border) {
    requireOpen();
    fbFloodFill(theFramebuffer, x, y, lowFourBits(border), device.fillColour);
}

void drawTextAt(int x, int y, std::string_view text) {
    requireOpen();
    fbText(theFramebuffer, graphicsDeviceFont(), x, y, text, device.drawColour);
    textsDraw(device.texts, x, y, text);
}
