// The lead bytes of UTF-8, each with its count of continuation bytes and the range its
// first continuation byte must lie in.
#include "platform/utf8.h"

#include <array>

namespace {

struct LeadRange {
    std::uint8_t first, last;  // lead bytes of this kind
    int continuations;
    std::uint8_t secondLow, secondHigh;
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

}  // namespace

std::optional<Utf8Lead> utf8Lead(std::uint8_t byte) {
    for (const LeadRange& range : LEADS)
        if (byte >= range.first && byte <= range.last)
            return Utf8Lead{range.continuations, range.secondLow, range.secondHigh,
                            static_cast<char32_t>(byte & (0x7F >> (range.continuations + 1)))};
    return std::nullopt;
}

bool utf8Continues(const Utf8Lead& lead, int index, std::uint8_t byte) {
    return index == 0 ? byte >= lead.secondLow && byte <= lead.secondHigh : byte >= 0x80 && byte <= 0xBF;
}
