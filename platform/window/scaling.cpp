// Placing and scaling the frame into the window.
#include "platform/window/scaling.h"

#include <algorithm>
#include <cstring>

namespace {

int wholeScale(int width, int height) {
    return std::max(1, std::min(width / FRAME_WIDTH, height / FRAME_HEIGHT));
}

// The largest size of the frame's shape that fits the window, at least one pixel.
Placement shrunk(int windowWidth, int windowHeight) {
    int width = windowWidth;
    int height = windowWidth * FRAME_HEIGHT / FRAME_WIDTH;
    if (height > windowHeight) {
        height = windowHeight;
        width = windowHeight * FRAME_WIDTH / FRAME_HEIGHT;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

std::uint32_t* rowOf(PixelRows window, int y) {
    return reinterpret_cast<std::uint32_t*>(window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch);
}

// The frame pixel that shows at `shown` of `size` shown pixels: whole scales repeat each
// pixel, smaller sizes skip some.
int sourceOf(int shown, int size, int frameSize) {
    return static_cast<int>(static_cast<long long>(shown) * frameSize / size);
}

// One frame row across the part of a window row that shows the frame.
void scaleRow(const std::uint8_t* source, const std::array<std::uint32_t, 16>& palette,
              Placement placement, std::uint32_t* out) {
    if (placement.width < FRAME_WIDTH) {
        for (int x = 0; x < placement.width; ++x)
            out[x] = palette[source[sourceOf(x, placement.width, FRAME_WIDTH)] & 0x0F];
        return;
    }
    const int scale = placement.width / FRAME_WIDTH;
    for (int fx = 0; fx < FRAME_WIDTH; ++fx) out = std::fill_n(out, scale, palette[source[fx] & 0x0F]);
}

}  // namespace

Placement placeFrame(int windowWidth, int windowHeight) {
    if (windowWidth < FRAME_WIDTH || windowHeight < FRAME_HEIGHT) return shrunk(windowWidth, windowHeight);
    const int scale = wholeScale(windowWidth, windowHeight);
    const int width = FRAME_WIDTH * scale;
    const int height = FRAME_HEIGHT * scale;
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

int defaultScale(int usableWidth, int usableHeight) { return wholeScale(usableWidth, usableHeight); }

// Each frame row is scaled once and copied to the other window rows it covers. The frame
// lies inside the window, so only the borders around it need clipping.
void blitFrame(const Frame& frame, const std::array<std::uint32_t, 16>& palette,
               Placement placement, PixelRows window) {
    const std::size_t rowBytes = static_cast<std::size_t>(placement.width) * sizeof(std::uint32_t);
    int lastSourceRow = -1;
    for (int y = 0; y < window.height; ++y) {
        std::uint32_t* out = rowOf(window, y);
        const int inFrame = y - placement.top;
        if (inFrame < 0 || inFrame >= placement.height) {
            std::fill_n(out, window.width, palette[0]);
            continue;
        }
        std::fill_n(out, placement.left, palette[0]);
        const int right = placement.left + placement.width;
        std::fill(out + right, out + window.width, palette[0]);
        const int sourceRow = sourceOf(inFrame, placement.height, FRAME_HEIGHT);
        if (sourceRow == lastSourceRow)
            std::memcpy(out + placement.left, rowOf(window, y - 1) + placement.left, rowBytes);
        else
            scaleRow(&frame.pixels[sourceRow * FRAME_WIDTH], palette, placement, out + placement.left);
        lastSourceRow = sourceRow;
    }
}

WindowRows blitFrameRows(const Frame& frame, const std::array<std::uint32_t, 16>& palette,
                         Placement placement, PixelRows window, ChangedRows rows) {
    if (!rows.any()) return {placement.top, 0};
    if (placement.width < FRAME_WIDTH) {
        blitFrame(frame, palette, placement, window);
        return {0, window.height};
    }
    const int scale = placement.width / FRAME_WIDTH;
    const std::size_t rowBytes = static_cast<std::size_t>(placement.width) * sizeof(std::uint32_t);
    for (int sourceRow = rows.first; sourceRow <= rows.last; ++sourceRow) {
        const int top = placement.top + sourceRow * scale;
        std::uint32_t* first = rowOf(window, top) + placement.left;
        scaleRow(&frame.pixels[sourceRow * FRAME_WIDTH], palette, placement, first);
        for (int k = 1; k < scale; ++k) std::memcpy(rowOf(window, top + k) + placement.left, first, rowBytes);
    }
    return {placement.top + rows.first * scale, (rows.last - rows.first + 1) * scale};
}

std::optional<FramePoint> framePointAt(Placement placement, int x, int y) {
    const int across = x - placement.left, down = y - placement.top;
    if (across < 0 || down < 0 || across >= placement.width || down >= placement.height) return std::nullopt;
    return FramePoint{across * FRAME_WIDTH / placement.width, down * FRAME_HEIGHT / placement.height};
}
