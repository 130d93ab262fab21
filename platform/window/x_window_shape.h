// What the window host asks the X server about its window, for the parts that must not
// include Xlib (its Font clashes with the game's): the window's real size and depth, and a
// visual to draw in where SDL cannot draw in the screen's own.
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

// The id of a true colour visual with 8-bit red, green and blue on the window's screen, of
// depth 24 if there is one, else 32: SDL draws in visuals of up to 8 bits a colour, not in
// a deep-colour screen's own (30 bits a pixel). Nothing where there is none or the window
// is not an X window.
std::optional<unsigned long> eightBitVisualBeside(SDL_Window* window);
