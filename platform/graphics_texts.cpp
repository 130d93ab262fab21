// The graphics screen's texts: kept in reading order, dropped when something covers them.
#include "platform/graphics_texts.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace {

// Keeps the standing texts in the first `count` slots of a fixed array, sorted by y and then x.
// Drawing trims a text to its glyphs on the screen, removes an entry at the same corner and
// inserts the new one at its sorted place; erasing drops the entries whose boxes meet the bar.
// Both remove through removeWhere, which keeps the order.
constexpr int GLYPH_SIZE = 8;

// The pixels a text covers, edges included.
struct Box {
    int left, top, right, bottom;
};

Box boxOf(const GraphicsText& text) {
    return {text.x, text.y, text.x + static_cast<int>(text.length) * GLYPH_SIZE - 1, text.y + GLYPH_SIZE - 1};
}

bool overlaps(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

void removeAt(GraphicsTexts& texts, std::size_t index) {
    std::move(texts.texts.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              texts.texts.begin() + static_cast<std::ptrdiff_t>(texts.count),
              texts.texts.begin() + static_cast<std::ptrdiff_t>(index));
    --texts.count;
}

template <typename Covered>
void removeWhere(GraphicsTexts& texts, Covered covered) {
    // Runs from the back, since removeAt shifts later entries down: those have been tested
    // already, so none is skipped.
    for (std::size_t i = texts.count; i-- > 0;)
        if (covered(texts.texts[i])) removeAt(texts, i);
}

}  // namespace

void textsClear(GraphicsTexts& texts) { texts.count = 0; }

void textsDraw(GraphicsTexts& texts, int x, int y, std::string_view text) {
    if (y <= -GLYPH_SIZE || y >= GRAPHICS_HEIGHT) return;
    // The glyphs left of the screen's edge and right of it are not on the screen. Counted in 64
    // bits: a corner far off the screen must not overflow.
    const long long corner = x, size = static_cast<long long>(text.size());
    // Rounds up: x = -10 gives (7 + 10) / 8 = 2, so the kept part starts at -10 + 16 = 6.
    const long long first = corner >= 0 ? 0 : std::min(size, (GLYPH_SIZE - 1 - corner) / GLYPH_SIZE);
    const long long fits = std::max(0LL, (GRAPHICS_WIDTH - corner + GLYPH_SIZE - 1) / GLYPH_SIZE);
    const long long last = std::min({size, fits, first + static_cast<long long>(GRAPHICS_TEXT_LENGTH)});
    if (first >= last) return;
    const int left = static_cast<int>(corner + first * GLYPH_SIZE);
    // Comes before the check for a full array, so that a text redrawn in place still finds a slot.
    removeWhere(texts, [&](const GraphicsText& standing) { return standing.x == left && standing.y == y; });
    if (texts.count == texts.texts.size()) return;
    const auto end = texts.texts.begin() + static_cast<std::ptrdiff_t>(texts.count);
    const auto at = std::find_if(texts.texts.begin(), end, [&](const GraphicsText& standing) {
        return standing.y != y ? standing.y > y : standing.x > left;
    });
    // Opens the gap from the back; the check for a full array guarantees that end + 1 lies within
    // it.
    std::move_backward(at, end, end + 1);
    ++texts.count;
    at->x = left;
    at->y = y;
    at->length = static_cast<std::size_t>(last - first);
    std::copy_n(text.begin() + first, at->length, at->chars.begin());
}

void textsErase(GraphicsTexts& texts, int x1, int y1, int x2, int y2) {
    // The corners may come in either order; overlaps needs them sorted.
    const Box bar{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    removeWhere(texts, [&](const GraphicsText& standing) { return overlaps(boxOf(standing), bar); });
}
