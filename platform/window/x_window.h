// The X11 side of the SDL window, for the few things the window host asks of Xlib itself.
#pragma once

#include <X11/Xlib.h>

struct SDL_Window;

struct XWindow {
    Display* display = nullptr;  // null when the window is not on X11
    Window window = 0;
};

XWindow xWindowOf(SDL_Window* window);
