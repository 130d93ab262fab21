// The picture that the window and the browser page show, before scaling: one 640 x 480
// frame of colour numbers, composed from the text screen (80 x 25 cells of 8 x 16 pixels,
// centred between black bands) or taken from the graphics screen. Pure: the hosts only
// scale and show it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/text_screen.h"

inline constexpr int FRAME_WIDTH = 640;
inline constexpr int FRAME_HEIGHT = 480;

inline constexpr int CELL_WIDTH = 8;
inline constexpr int CELL_HEIGHT = 16;
// The 400 rows of the text screen sit in the middle of the frame.
inline constexpr int TEXT_TOP = (FRAME_HEIGHT - SCREEN_ROWS * CELL_HEIGHT) / 2;
// The underline cursor covers the lowest rows of its cell.
inline constexpr int CURSOR_ROWS = 2;

struct Frame {
    std::array<std::uint8_t, FRAME_WIDTH * FRAME_HEIGHT> pixels{};
    std::uint8_t at(int x, int y) const { return pixels[y * FRAME_WIDTH + x]; }
};

// The frame rows that a composition changed, first ... last; none when first > last. The
// host then puts only those rows on the screen.
struct ChangedRows {
    int first = FRAME_HEIGHT;
    int last = -1;
    bool any() const { return first <= last; }
    void add(int row) {
        first = std::min(first, row);
        last = std::max(last, row);
    }
    void add(const ChangedRows& rows) {
        first = std::min(first, rows.first);
        last = std::max(last, rows.last);
    }
    friend bool operator==(const ChangedRows&, const ChangedRows&) = default;
};

// Every cell's glyph from the 8 x 16 `font` in its foreground on its background; with
// `showCursor`, the underline cursor at the screen's cursor in that cell's foreground.
// Returns the rows in which the frame differs from what it held before.
ChangedRows composeTextFrame(const TextScreen& screen, const Font& font, bool showCursor, Frame& frame);

// The graphics screen as it is, pixel for pixel; returns the rows that changed.
ChangedRows composeGraphicsFrame(const Framebuffer& framebuffer, Frame& frame);

// A notice of up to 80 characters (code page 850) in the frame's last 16 rows, white on blue,
// over what the composition put there (the black band below the text screen, or the graphics
// screen's bottom edge); nothing for an empty one. Returns the rows that changed.
ChangedRows composeNotice(std::string_view notice, const Font& font, Frame& frame);
