// Where the graphics edition's frame and board lie in its window, and the keys that bring a
// freshly started drobbletop-gfx from its language prompt to the menu or to the first move
// prompt of a game, for the benchmarks that drive it from outside.
#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/programs/private_display.h"

// The 640 x 480 frame inside a window: scaled by a whole factor and centred.
struct FrameGeometry {
    int scale, left, top;

    static FrameGeometry of(std::pair<int, int> windowSize) {
        const int scale = std::max(1, std::min(windowSize.first / 640, windowSize.second / 480));
        return {scale, (windowSize.first - 640 * scale) / 2, (windowSize.second - 480 * scale) / 2};
    }
    // The frame's row `y` from its pixel `x` on, `width` frame pixels wide.
    Strip strip(int x, int y, int width) const { return {left + x * scale, top + y * scale, width * scale}; }
    // The row through the centre of the cell in `column` and `row` (1-based, row 1 at the
    // bottom), across the open column: black until a coin is drawn there.
    Strip coinStrip(int column, int row) const { return strip(90 * (column - 1) + 11, 360 - 80 * (row - 1), 79); }
    // The white base under the board: lit across the whole frame once the board is drawn.
    Strip baseStrip() const { return strip(0, 405, 640); }
};

// How long a screen may take to show what a key brings.
inline constexpr std::chrono::milliseconds FRAME_TIMEOUT{5000};

inline constexpr std::string_view KEYS_TO_THE_MENU = "e";
// English, start, the colours blue and red, two names.
inline constexpr std::string_view KEYS_TO_THE_BOARD = "es14Ann\rBen\r";

// Types the keys one at a time with a pause for the screen each brings.
inline void typeSlowly(PrivateDisplay& display, std::string_view keys) {
    for (char key : keys) {
        display.type(std::string_view(&key, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// All of the window, as one strip.
inline Strip wholeWindow(PrivateDisplay& display, Window window) {
    const auto [width, height] = display.size(window);
    return {0, 0, width, height};
}

// From the language prompt to the menu; false when the screen never changed.
inline bool bringToTheMenu(PrivateDisplay& display, Window window) {
    display.focus(window);
    const Strip whole = wholeWindow(display, window);
    const std::vector<unsigned long> before = display.pixels(window, whole);
    display.type(KEYS_TO_THE_MENU);
    return display.waitForChange(window, whole, before, Clock::now() + FRAME_TIMEOUT).has_value();
}

// From the language prompt to the board of a new game; false when the board never came.
inline bool bringToTheBoard(PrivateDisplay& display, Window window) {
    display.focus(window);
    typeSlowly(display, KEYS_TO_THE_BOARD);
    const FrameGeometry frame = FrameGeometry::of(display.size(window));
    return display.waitUntilLit(window, frame.baseStrip(), Clock::now() + FRAME_TIMEOUT);
}
