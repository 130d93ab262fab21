// Colour numbers of the 16 standard PC colours, shared by the text screen and the graphics screen.
#pragma once

#include <cstdint>

using Colour = std::uint8_t;

enum : Colour {
    BLACK = 0, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHT_GRAY,
    DARK_GRAY, LIGHT_BLUE, LIGHT_GREEN, LIGHT_CYAN, LIGHT_RED, LIGHT_MAGENTA, YELLOW, WHITE,
};
