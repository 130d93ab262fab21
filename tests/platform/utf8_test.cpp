// Unit tests of the UTF-8 codec against the standard's own definition, written here without
// the codec's range table: a character is the shortest encoding of a Unicode scalar value.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isScalarValue(char32_t ch) { return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF); }

// The shortest encoding, by the bit patterns of the standard's table.
std::string referenceEncoding(char32_t ch) {
    std::string out;
    auto put = [&out](unsigned value) { out += static_cast<char>(value); };
    if (ch < 0x80) {
        put(ch);
    } else if (ch < 0x800) {
        put(0xC0 | (ch >> 6)), put(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        put(0xE0 | (ch >> 12)), put(0x80 | ((ch >> 6) & 0x3F)), put(0x80 | (ch & 0x3F));
    } else {
        put(0xF0 | (ch >> 18)), put(0x80 | ((ch >> 12) & 0x3F)), put(0x80 | ((ch >> 6) & 0x3F)),
            put(0x80 | (ch & 0x3F));
    }
    return out;
}

// Which byte strings of one to three bytes begin the encoding of some scalar value.
struct Prefixes {
    std::vector<bool> ofLength[4];
    Prefixes() {
        for (int n = 1; n <= 3; ++n) ofLength[n].assign(std::size_t{1} << (8 * n), false);
        for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
            if (!isScalarValue(ch)) continue;
            const std::string bytes = referenceEncoding(ch);
            std::size_t index = 0;
            for (std::size_t n = 1; n <= bytes.size() && n <= 3; ++n) {
                index = index << 8 | static_cast<std::uint8_t>(bytes[n - 1]);
                ofLength[n][index] = true;
            }
        }
    }
};

// The last `count` bytes of `packed`, first byte highest.
std::string bytesOf(std::uint32_t packed, int count) {
    std::string out;
    for (int k = count - 1; k >= 0; --k) out += static_cast<char>(packed >> (8 * k));
    return out;
}

// Every scalar value encodes as the standard says, and decodes back from its bytes alone.
TEST(Utf8, EveryScalarValueEncodesAndDecodesBack) {
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        if (!isScalarValue(ch)) continue;
        const std::string bytes(encodeUtf8(ch).view());
        ASSERT_EQ(bytes, referenceEncoding(ch)) << std::hex << static_cast<std::uint32_t>(ch);
        std::size_t at = 0;
        const std::optional<char32_t> decoded = decodeUtf8(bytes, at);
        ASSERT_TRUE(decoded && *decoded == ch) << std::hex << static_cast<std::uint32_t>(ch);
        ASSERT_EQ(at, bytes.size());
    }
}

// Feeds every byte after `decoder` (which holds the `n - 1` bytes of `prefix`) and checks
// each step; goes on with the bytes that keep a character unfinished, up to three bytes.
void checkEveryNextByte(const Prefixes& prefixes, const Utf8Decoder& decoder, std::uint32_t prefix, int n) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        Utf8Decoder next = decoder;
        const std::uint32_t longer = prefix << 8 | byte;
        char32_t ch = 0;
        const Utf8Step step = feedUtf8(next, static_cast<std::uint8_t>(byte), ch);
        if (!prefixes.ofLength[n][longer]) {
            ASSERT_EQ(step, n > 1 ? Utf8Step::Broken : Utf8Step::Invalid) << std::hex << longer;
            continue;
        }
        const auto lead = static_cast<std::uint8_t>(longer >> (8 * (n - 1)));
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == n) {
            ASSERT_EQ(step, Utf8Step::Character) << std::hex << longer;
            ASSERT_EQ(referenceEncoding(ch), bytesOf(longer, n)) << std::hex << longer;
            continue;
        }
        ASSERT_EQ(step, Utf8Step::Pending) << std::hex << longer;
        if (n < 3) checkEveryNextByte(prefixes, next, longer, n + 1);
    }
}

// Fed one byte at a time, every string of up to three bytes is taken as long as it can still
// become a character, and no longer: the decoder says Pending exactly for the unfinished
// beginnings of encodings, gives the character exactly when one is complete, and gives up on
// a started character (Broken) or a byte that starts none (Invalid) at the first byte that
// leaves the encodings.
TEST(Utf8, ByteByByteTheDecoderFollowsTheEncodingsAndNothingElse) {
    checkEveryNextByte(Prefixes(), Utf8Decoder{}, 0, 1);
}

// The four-byte characters at the ends of their ranges, and what lies beyond them.
TEST(Utf8, WholeTextsDecodeCharacterByCharacterAndStepOverWhatIsNone) {
    constexpr long NONE = -1;
    struct Case {
        std::string_view bytes;
        std::vector<long> expected;  // per decoding step: the character, or NONE
    };
    const std::vector<Case> cases = {
        {"\xF0\x90\x80\x80", {U'\U00010000'}},
        {"\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
        {"\xF0\x80\x80\xB1", {NONE, NONE, NONE, NONE}},  // an overlong "1"
        {"\xF4\x90\x80\x80", {NONE, NONE, NONE, NONE}},  // U+110000
        {"\xED\xA0\x80", {NONE, NONE, NONE}},                     // a surrogate
        {"\xE0\x9F\xBF", {NONE, NONE, NONE}},                     // overlong U+07FF
        {"\xC0\xB1", {NONE, NONE}},
        {"\xC3" "a", {NONE, U'a'}},  // the byte that breaks a character off is read next
        {"\xE2\x82" "\xC3\xA4", {NONE, U'ä'}},
        {"\xF0\x9F\x98", {NONE}},  // cut off by the end of the text
        {"a\xFF" "b", {U'a', NONE, U'b'}},
    };
    for (const Case& c : cases) {
        std::vector<long> got;
        for (std::size_t at = 0; at < c.bytes.size();) {
            const std::optional<char32_t> ch = decodeUtf8(c.bytes, at);
            got.push_back(ch ? static_cast<long>(*ch) : NONE);
        }
        EXPECT_EQ(got, c.expected) << testing::PrintToString(std::string(c.bytes));
    }
}

}  // namespace
