// Code page 850 to Unicode and back, and the PC's glyphs for the control bytes.
#include "platform/codepage.h"

#include <algorithm>
#include <utility>

namespace cp850 {
namespace {

constexpr std::array<char32_t, 256> makeToUnicode() {
    std::array<char32_t, 256> table{};
    for (std::size_t i = 0; i < 128; ++i) table[i] = static_cast<char32_t>(i);
    for (std::size_t i = 0; i < 128; ++i) table[128 + i] = detail::UPPER_HALF[i];
    return table;
}

// What the PC's character generator drew for 0x00-0x1F.
constexpr std::array<char32_t, 32> CONTROL_GLYPHS = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// The upper half sorted by code point, for the look-up from Unicode.
using Entry = std::pair<char32_t, std::uint8_t>;
constexpr std::array<Entry, 128> makeFromUnicode() {
    std::array<Entry, 128> entries{};
    for (std::size_t i = 0; i < 128; ++i)
        entries[i] = {detail::UPPER_HALF[i], static_cast<std::uint8_t>(128 + i)};
    std::sort(entries.begin(), entries.end());
    return entries;
}
constexpr std::array<Entry, 128> FROM_UNICODE = makeFromUnicode();

}  // namespace

const std::array<char32_t, 256> TO_UNICODE = makeToUnicode();

char32_t glyph(std::uint8_t byte) {
    if (byte < 0x20) return CONTROL_GLYPHS[byte];
    if (byte == 0x7F) return U'⌂';
    return TO_UNICODE[byte];
}

bool fromUnicode(char32_t ch, std::uint8_t& byte) {
    if (ch < 0x80) {
        byte = static_cast<std::uint8_t>(ch);
        return true;
    }
    auto it = std::lower_bound(FROM_UNICODE.begin(), FROM_UNICODE.end(), Entry{ch, 0});
    if (it == FROM_UNICODE.end() || it->first != ch) return false;
    byte = it->second;
    return true;
}

}  // namespace cp850
