// What the graphics screen says: the texts drawn on it that still stand, each where it was
// drawn, for the page that tells a screen reader what the screen shows. A text stands until
// the screen is cleared, a bar is filled over any of it, or another text is drawn at the same
// place. Lines, circles and flood fills leave the texts be: the game draws those only where
// no text stands. Pure: the graphics device keeps it beside the framebuffer.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>


// As many glyphs as a row of the 640-pixel screen holds.
inline constexpr std::size_t GRAPHICS_TEXT_LENGTH = 80;

struct GraphicsText {
    int x = 0, y = 0;  // the first glyph's top-left corner
    // Code page 850, only what lies on the screen.
    std::array<char, GRAPHICS_TEXT_LENGTH> chars{};
    std::size_t length = 0;
    std::string_view view() const { return {chars.data(), length}; }
};

struct GraphicsTexts {
    // More than the board's panel ever shows at once; past that a new text is not kept.
    std::array<GraphicsText, 16> texts{};
    std::size_t count = 0;
    // In reading order: top to bottom, and left to right on the same pixel row.
    std::span<const GraphicsText> view() const { return {texts.data(), count}; }
};

void textsClear(GraphicsTexts& texts);
// A text drawn with its first glyph's corner at (x, y); what lies off the screen is left out.
void textsDraw(GraphicsTexts& texts, int x, int y, std::string_view text);
// A bar filled over the rectangle, edges included: the texts it touches are gone.
void textsErase(GraphicsTexts& texts, int x1, int y1, int x2, int y2);
