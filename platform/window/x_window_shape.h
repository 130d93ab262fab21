// The window's size and depth as the X server has them, for the parts of the window that
// must not include Xlib (its Font clashes with the game's).
#pragma once

#include <optional>

struct SDL_Window;

struct XWindowShape {
    int width;
    int height;
    int depth;  // bits a pixel of the window's visual
};

// Nothing where the window is not an X window. SDL's own idea of the size can be wrong:
// asked for fullscreen where no window manager makes it so, SDL takes the screen's size for
// the window's, which stays as it was.
std::optional<XWindowShape> xWindowShape(SDL_Window* window);
