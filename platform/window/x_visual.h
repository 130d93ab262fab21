// The X visual of 8 bits a colour that a window can be opened in where SDL cannot draw in
// the screen's own visual (a deep-colour screen of 30 bits a pixel).
#pragma once

#include <optional>

struct SDL_Window;

// The id of a true colour visual with 8-bit red, green and blue on the window's screen, of
// depth 24 if there is one, else 32; nothing where there is none or the window is not on X11.
std::optional<unsigned long> eightBitVisualBeside(SDL_Window* window);
