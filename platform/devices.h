// The process's one text console and one graphics device: their state, which the console
// and graphics operations change, the hosts show and the tests read back. Not for game code:
// the game uses the console and graphics operations.
#pragma once

#include <optional>

#include "platform/choices.h"
#include "platform/colour.h"
#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/graphics_texts.h"
#include "platform/text_screen.h"

struct ConsoleState {
    TextScreen screen;
    // The scan code of a key without a character, which the next readKey returns.
    std::optional<std::uint8_t> pendingScanCode;
    // Whose prompt read the key of the pending scan code.
    KeyOwner pendingScanOwner = KeyOwner::Device;
    // Whose keys the reads take (see Prompt): set by the game before each step's reads.
    KeyOwner keyOwner = KeyOwner::Device;
};

// What every opening of the graphics device sets, and the font it reads.
struct GraphicsState {
    bool open = false;
    Colour drawColour = WHITE;
    int lineWidth = 1;
    Colour fillColour = WHITE;
    // What the screen's texts say, for the browser page's screen reader.
    GraphicsTexts texts;
};

ConsoleState& consoleState();
GraphicsState& graphicsState();
Framebuffer& mutableFramebuffer();
// The 8 x 8 font that the open graphics device draws text with.
Font& graphicsDeviceFont();

// The parts the hosts show.
const TextScreen& textScreen();
TextScreen& mutableTextScreen();
const Framebuffer& framebuffer();
bool graphicsIsOpen();
const GraphicsTexts& graphicsTexts();

// Back to the state at program start: a blank text screen in the start colours, the cursor
// top left, no key pending, the graphics device closed and reading its font from its
// standard place. For tests and benchmarks that run the program more than once in one
// process.
void resetDevices();

// Where openGraphics reads its 8 x 8 font; tests point it elsewhere to see opening fail.
// The path is not copied: it must stay valid while it is in use. Null gives back the
// standard place.
void setGraphicsFontPath(const char* path);
const char* graphicsFontPath();
