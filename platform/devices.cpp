// The one console and the one graphics device of the process.
#include "platform/devices.h"

namespace {

ConsoleState theConsole;
GraphicsState theGraphics;
Framebuffer theFramebuffer;
// Starts with height 0, for which fbText draws no rows.
Font theFont;
// Never null, since the setter swaps null for the standard path.
const char* fontPath = GRAPHICS_FONT_PATH;

}  // namespace

ConsoleState& consoleState() { return theConsole; }
GraphicsState& graphicsState() { return theGraphics; }
Framebuffer& mutableFramebuffer() { return theFramebuffer; }
Font& graphicsDeviceFont() { return theFont; }

// The reference stays valid across resetDevices, which assigns over theConsole in place.
const TextScreen& textScreen() { return theConsole.screen; }
TextScreen& mutableTextScreen() { return theConsole.screen; }
const Framebuffer& framebuffer() { return theFramebuffer; }
bool graphicsIsOpen() { return theGraphics.open; }
const GraphicsTexts& graphicsTexts() { return theGraphics.texts; }

// Assigning fresh structs also drops a pending scan code and its owner. theFont is not touched, so
// glyphs loaded earlier stay in it.
void resetDevices() {
    theConsole = ConsoleState{};
    theGraphics = GraphicsState{};
    fbClear(theFramebuffer, BLACK);
    fontPath = GRAPHICS_FONT_PATH;
}

void setGraphicsFontPath(const char* path) { fontPath = path != nullptr ? path : GRAPHICS_FONT_PATH; }
const char* graphicsFontPath() { return fontPath; }
