// Placing and scaling the frame into the window.
#include "platform/window/scaling.h"

#include <algorithm>
#include <cstring>

namespace {

int wholeScale(int width, int height) {
    return std::max(1, std::min(width / FRAME_WIDTH, height / FRAME_HEIGHT));
}

std::uint32_t* rowOf(PixelRows window, int y) {
    return reinterpret_cast<std::uint32_t*>(window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch);
}

// One frame row, scaled across the whole width of a window row, borders included: each
// frame pixel is written `scale` times, clipped to the window.
void scaleRow(const std::uint8_t* source, const std::array<std::uint32_t, 16>& palette,
              Placement placement, std::uint32_t* out, int width) {
    const int scale = placement.scale;
    const int frameStart = std::clamp(placement.left, 0, width);
    const int frameEnd = std::clamp(placement.left + FRAME_WIDTH * scale, 0, width);
    std::fill(out, out + frameStart, palette[0]);
    std::fill(out + frameEnd, out + width, palette[0]);
    const int firstPixel = (frameStart - placement.left) / scale;
    for (int fx = firstPixel, x = frameStart; x < frameEnd; ++fx) {
        const std::uint32_t value = palette[source[fx] & 0x0F];
        const int blockEnd = std::min(placement.left + (fx + 1) * scale, frameEnd);
        while (x < blockEnd) out[x++] = value;
    }
}

}  // namespace

Placement placeFrame(int windowWidth, int windowHeight) {
    const int scale = wholeScale(windowWidth, windowHeight);
    return {scale, (windowWidth - FRAME_WIDTH * scale) / 2, (windowHeight - FRAME_HEIGHT * scale) / 2};
}

int defaultScale(int usableWidth, int usableHeight) { return wholeScale(usableWidth, usableHeight); }

// Each frame row is scaled once and copied to the other window rows it covers.
void blitFrame(const Frame& frame, const std::array<std::uint32_t, 16>& palette,
               Placement placement, PixelRows window) {
    const int scaledHeight = FRAME_HEIGHT * placement.scale;
    const std::size_t rowBytes = static_cast<std::size_t>(window.width) * sizeof(std::uint32_t);
    int lastSourceRow = -1;
    for (int y = 0; y < window.height; ++y) {
        std::uint32_t* out = rowOf(window, y);
        const int inFrame = y - placement.top;
        if (inFrame < 0 || inFrame >= scaledHeight) {
            std::fill_n(out, window.width, palette[0]);
            continue;
        }
        const int sourceRow = inFrame / placement.scale;
        if (sourceRow == lastSourceRow) {
            std::memcpy(out, rowOf(window, y - 1), rowBytes);
            continue;
        }
        scaleRow(&frame.pixels[sourceRow * FRAME_WIDTH], palette, placement, out, window.width);
        lastSourceRow = sourceRow;
    }
}
