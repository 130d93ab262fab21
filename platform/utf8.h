// UTF-8 as the Unicode standard allows it, the one codec of the program: the terminal's
// bytes as they arrive, the window's typed text, the screen transcript and the code page's
// compile-time literals all go through it. Overlong forms, surrogates and anything beyond
// U+10FFFF are no UTF-8. Pure, and usable at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A character being put together one byte at a time.
struct Utf8Decoder {
    char32_t bits = 0;
    std::uint8_t remaining = 0;            // continuation bytes still to come
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the next one
    constexpr bool pending() const { return remaining != 0; }
};

enum class Utf8Step : std::uint8_t {
    Character,  // the byte ended a character, which is given out
    Pending,    // the byte began or went on with a character that is not complete yet
    Invalid,    // the byte starts no character (a stray continuation, C0, C1, F5 to FF): it is dropped
    Broken,     // the byte cannot go on with the character begun: that character is dropped, the
                // decoder starts anew, and the byte is not taken (the caller feeds it again)
};

namespace utf8_detail {

struct LeadRange {
    std::uint8_t first, last;  // lead bytes of this kind
    std::uint8_t continuations;
    std::uint8_t secondLow, secondHigh;  // the range of the first continuation byte
};
// The ranges of the second byte rule out overlong forms (E0, F0), surrogates (ED) and
// characters beyond U+10FFFF (F4).
inline constexpr std::array<LeadRange, 8> LEADS = {{
    {0xC2, 0xDF, 1, 0x80, 0xBF},
    {0xE0, 0xE0, 2, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF},
    {0xF4, 0xF4, 3, 0x80, 0x8F},
}};

constexpr Utf8Step start(Utf8Decoder& decoder, std::uint8_t byte, char32_t& out) {
    if (byte < 0x80) {
        out = byte;
        return Utf8Step::Character;
    }
    for (const LeadRange& range : LEADS)
        if (byte >= range.first && byte <= range.last) {
            decoder = {static_cast<char32_t>(byte & (0x7F >> (range.continuations + 1))), range.continuations,
                       range.secondLow, range.secondHigh};
            return Utf8Step::Pending;
        }
    return Utf8Step::Invalid;
}

}  // namespace utf8_detail

// Takes one byte; `out` receives the character when the step is Character.
constexpr Utf8Step feedUtf8(Utf8Decoder& decoder, std::uint8_t byte, char32_t& out) {
    if (!decoder.pending()) return utf8_detail::start(decoder, byte, out);
    if (byte < decoder.low || byte > decoder.high) {
        decoder = {};
        return Utf8Step::Broken;
    }
    decoder.bits = (decoder.bits << 6) | (byte & 0x3F);
    decoder.low = 0x80;
    decoder.high = 0xBF;
    if (--decoder.remaining != 0) return Utf8Step::Pending;
    out = decoder.bits;
    decoder = {};
    return Utf8Step::Character;
}

// The character that begins at `at` in a whole text, with `at` moved past it. Nothing, for
// what is no character: a byte that starts none is stepped over; a character broken off (by
// a byte that cannot go on with it, or by the end of the text) is stepped over up to the
// byte that broke it, which is read next.
constexpr std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at) {
    Utf8Decoder decoder;
    char32_t ch = 0;
    while (at < text.size()) {
        switch (feedUtf8(decoder, static_cast<std::uint8_t>(text[at]), ch)) {
        case Utf8Step::Character:
            ++at;
            return ch;
        case Utf8Step::Pending:
            ++at;
            break;
        case Utf8Step::Invalid:
            ++at;
            return std::nullopt;
        case Utf8Step::Broken:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The bytes of a character (which must be a Unicode scalar value): 1 to 4 of them.
struct Utf8Bytes {
    std::array<char, 4> bytes{};
    std::size_t length = 0;
    constexpr std::string_view view() const { return {bytes.data(), length}; }
};

constexpr Utf8Bytes encodeUtf8(char32_t ch) {
    Utf8Bytes out;
    auto put = [&out](char32_t bits) { out.bytes[out.length++] = static_cast<char>(bits); };
    if (ch < 0x80) {
        put(ch);
    } else if (ch < 0x800) {
        put(0xC0 | (ch >> 6));
        put(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        put(0xE0 | (ch >> 12));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    } else {
        put(0xF0 | (ch >> 18));
        put(0x80 | ((ch >> 12) & 0x3F));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    }
    return out;
}

inline void appendUtf8(std::string& out, char32_t ch) { out += encodeUtf8(ch).view(); }
