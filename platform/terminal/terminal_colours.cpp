// The PC's text colours in terminal colours.
#include "platform/terminal/terminal_colours.h"

#include <array>

namespace {

// The terminal numbers its first eight colours black, red, green, yellow, blue, magenta,
// cyan, white; the PC black, blue, green, cyan, red, magenta, brown, light gray. The bright
// half of both is eight higher.
constexpr std::array<short, 8> TERMINAL_COLOUR_OF = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr Colour TEXT_DEFAULT = LIGHT_GRAY;
constexpr Colour BACKGROUND_DEFAULT = BLACK;

short terminalColour(Colour colour, int terminalColours) {
    short base = TERMINAL_COLOUR_OF[colour & 0x07];
    bool bright = (colour & 0x08) != 0;
    return (bright && terminalColours >= 16) ? static_cast<short>(base + 8) : base;
}

}  // namespace

CellColours cellColoursOf(Attribute attribute, int terminalColours) {
    Colour foreground = foregroundOf(attribute);
    Colour background = backgroundOf(attribute);
    bool bright = (foreground & 0x08) != 0;
    bool boldForBright = bright && terminalColours < 16;
    if (terminalColours < 8) return {TERMINAL_DEFAULT_COLOUR, TERMINAL_DEFAULT_COLOUR, bright};
    return {
        foreground == TEXT_DEFAULT ? TERMINAL_DEFAULT_COLOUR : terminalColour(foreground, terminalColours),
        background == BACKGROUND_DEFAULT ? TERMINAL_DEFAULT_COLOUR
                                         : terminalColour(background, terminalColours),
        boldForBright,
    };
}
