// The process's one text screen and one graphics device, as the platform's own code sees
// them. Not for game code: the game uses the console and graphics operations.
#pragma once

#include "platform/framebuffer.h"
#include "platform/text_screen.h"

TextScreen& mutableTextScreen();

// Back to the state at program start: a blank text screen in the start colours, the cursor
// top left, no key pending, the graphics device closed. For tests and benchmarks that run
// the program more than once in one process.
void resetDevices();

// Each device's own part of resetDevices.
void resetTextConsole();
void resetGraphicsDevice();

// Where openGraphics reads its 8 x 8 font; tests point it elsewhere to see opening fail.
void setGraphicsFontPath(const char* path);
