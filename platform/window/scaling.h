// Where the 640 x 480 frame stands in a window of any size, and the nearest-neighbour blit
// that puts it there: the largest whole scale that fits, centred, the rest black; a window
// smaller than the frame shows all of it, shrunk to fit with its shape kept. Pure.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/frame.h"

struct Placement {
    int left;    // of the shown frame in the window
    int top;
    int width;   // of the shown frame: a whole multiple of 640 x 480, or less than 640 x 480
    int height;
    friend bool operator==(const Placement&, const Placement&) = default;
};

Placement placeFrame(int windowWidth, int windowHeight);

// The frame pixel shown at window pixel (x, y), for clicks; none outside the shown frame.
struct FramePoint {
    int x, y;
    friend bool operator==(const FramePoint&, const FramePoint&) = default;
};
std::optional<FramePoint> framePointAt(Placement placement, int x, int y);

// The window's first size: the largest whole multiple of the frame that fits the desktop's
// usable area, at least 1.
int defaultScale(int usableWidth, int usableHeight);

// A window's pixels: 32 bits each, rows `pitch` bytes apart.
struct PixelRows {
    std::uint8_t* pixels;
    int pitch;
    int width;
    int height;
};

// Draws the frame at `placement` with each colour number looked up in `palette` (pixel
// values of the window's format), and paints the rest of the window with `palette[0]`.
void blitFrame(const Frame& frame, const std::array<std::uint32_t, 16>& palette,
               Placement placement, PixelRows window);

// A band of window rows.
struct WindowRows {
    int top;
    int height;
    friend bool operator==(const WindowRows&, const WindowRows&) = default;
};

// Draws only the window rows that show the frame's rows `rows`, over a window that already
// shows the frame at `placement` in every other row, and returns them; none when no row
// changed. A frame shrunk below its size is drawn whole, and the whole window returned.
WindowRows blitFrameRows(const Frame& frame, const std::array<std::uint32_t, 16>& palette,
                         Placement placement, PixelRows window, ChangedRows rows);
