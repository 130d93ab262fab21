// UTF-8 as the Unicode standard allows it: each lead byte with its count of continuation
// bytes and the range its first continuation byte must lie in.
#include "platform/terminal/terminal_utf8.h"

#include <array>

namespace {

struct LeadRange {
    std::uint8_t first, last;           // lead bytes of this kind
    int continuations;
    std::uint8_t secondLow, secondHigh;  // the first continuation byte's range
};
// The ranges of the second byte rule out overlong forms (E0, F0), surrogates (ED) and
// characters beyond U+10FFFF (F4).
constexpr std::array<LeadRange, 7> LEADS = {{
    {0xC2, 0xDF, 1, 0x80, 0xBF},
    {0xE0, 0xE0, 2, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF4, 3, 0x80, 0xBF},
}};

const LeadRange* leadRangeOf(std::uint8_t lead) {
    for (const LeadRange& range : LEADS)
        if (lead >= range.first && lead <= range.last) return &range;
    return nullptr;
}

bool isByteIn(const TerminalInput& input, std::uint8_t low, std::uint8_t high) {
    return !input.isKeyCode && input.value >= low && input.value <= high;
}

}  // namespace

Utf8Outcome decodeUtf8(std::uint8_t lead, const ReadFollowing& readFollowing) {
    const LeadRange* range = leadRangeOf(lead);
    if (range == nullptr) return {};
    const std::uint8_t leadBits = lead & (0x7F >> (range->continuations + 1));
    char32_t character = leadBits;
    for (int k = 0; k < range->continuations; ++k) {
        std::optional<TerminalInput> next = readFollowing();
        if (!next) return {};
        const bool fits = k == 0 ? isByteIn(*next, range->secondLow, range->secondHigh)
                                 : isByteIn(*next, 0x80, 0xBF);
        if (!fits) return {std::nullopt, next};
        character = (character << 6) | (next->value & 0x3F);
    }
    return {character, std::nullopt};
}
