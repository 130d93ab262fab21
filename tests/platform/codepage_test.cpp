// Unit tests of code page 850: the Unicode of every byte against the C library's own
// converter, the way back, the glyphs shown for the control bytes, and the _cp850 literal.
#include "platform/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

// The C library's converter, an implementation of the code page independent of ours.
class Iconv {
public:
    // iconv_open takes the target encoding first and the source second. It reports failure as -1,
    // not null, so a test must check ok() before it calls convert.
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(handle_);
    }
    // A copy would hold the same handle, and both destructors would close it.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing when the converter refuses any of it.
    std::string convert(std::string_view input) {
        // A call without input puts the converter back in its initial state, so nothing from an
        // earlier or refused conversion affects this one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string in(input);
        // Four bytes for each input byte are enough for UTF-32, the widest output asked for here,
        // and 16 are spare.
        std::string out(input.size() * 4 + 16, '\0');
        char* inAt = in.data();
        char* outAt = out.data();
        std::size_t inLeft = in.size();
        std::size_t outLeft = out.size();
        // The converter returns -1 for invalid or incomplete input and for a full output buffer.
        // What it had written by then is thrown away, so a caller never sees half a result.
        if (iconv(handle_, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return {};
        // outLeft is the room not used. One byte to UTF-32 has 1 * 4 + 16 = 20 bytes of room and
        // leaves 16, so 4 remain.
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t handle_;
};

char32_t referenceUnicode(Iconv& toUtf32, std::uint8_t byte) {
    const std::string out = toUtf32.convert(std::string(1, static_cast<char>(byte)));
    // This value lies above U+10FFFF, the last code point, so a failed conversion cannot pass as a
    // match for a real character.
    if (out.size() != 4) return U'\xFFFFFFFF';
    std::uint32_t code = 0;
    // The lowest byte comes first, so the loop starts at the last: FC 00 00 00 becomes 0xFC.
    // Without the cast to unsigned char, a negative char would fill the upper bits with ones.
    for (int i = 3; i >= 0; --i) code = code << 8 | static_cast<unsigned char>(out[i]);
    return static_cast<char32_t>(code);
}

TEST(Codepage, EveryByteIsTheCharacterTheCLibraryGivesForIt) {
    // Naming the byte order keeps the converter from putting a byte order mark in front, which
    // would make the output 8 bytes instead of 4.
    Iconv toUtf32("UTF-32LE", "CP850");
    ASSERT_TRUE(toUtf32.ok()) << "glibc's CP850 converter";
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(static_cast<std::uint32_t>(cp850::TO_UNICODE[byte]),
                  static_cast<std::uint32_t>(referenceUnicode(toUtf32, static_cast<std::uint8_t>(byte))))
            << "byte 0x" << std::hex << byte;
    }
}

TEST(Codepage, EveryByteComesBackFromItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        std::uint8_t back = 0;
        // Byte 0 must be accepted as well: success is told by the return value, never by the byte
        // being other than 0.
        ASSERT_TRUE(cp850::fromUnicode(cp850::TO_UNICODE[byte], back)) << "byte 0x" << std::hex << byte;
        EXPECT_EQ(back, byte) << "byte 0x" << std::hex << byte;
    }
}

TEST(Codepage, CharactersTheCodePageLacksAreRefused) {
    const char32_t lacking[] = {
        U'€',        // U+20AC, in later code pages only
        U'一',       // U+4E00
        U'Ā',        // U+0100, just above Latin-1
        U'\u0080',   // a C1 control
        U'☺',        // the glyph of 0x01 is no character of the code page
        U'⌂',        // nor that of 0x7F
        U'\U0001F600',
        U'\uFFFD',
    };
    for (char32_t ch : lacking) {
        // Any start value would do that a refusal would not plausibly write; 0 could not be told
        // from a cleared result.
        std::uint8_t byte = 0x5A;
        EXPECT_FALSE(cp850::fromUnicode(ch, byte)) << "U+" << std::hex << static_cast<std::uint32_t>(ch);
        EXPECT_EQ(byte, 0x5A) << "a refusal leaves the byte alone";
    }
}

// Whatever a player types, only the 256 characters of the code page are let in.
TEST(Codepage, AcceptsExactlyTheCharactersOfItsBytes) {
    const std::set<char32_t> ofTheCodePage(cp850::TO_UNICODE.begin(), cp850::TO_UNICODE.end());
    // Were two bytes to share a character, the set would be smaller and the count of 256 at the
    // end could not hold.
    ASSERT_EQ(ofTheCodePage.size(), 256u) << "every byte its own character";
    std::size_t accepted = 0;
    // The range takes in the surrogates, which are no characters and must be refused too. A
    // failure is added only on a mismatch, as there are over a million values.
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        std::uint8_t byte = 0;
        const bool known = cp850::fromUnicode(ch, byte);
        if (known != (ofTheCodePage.count(ch) == 1)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(ch) << (known ? " accepted" : " refused");
            continue;
        }
        if (known) ++accepted;
    }
    EXPECT_EQ(accepted, 256u);
}

TEST(Codepage, GlyphsAreThoseThePcShowedAndNeverControlCharacters) {
    struct Case {
        std::uint8_t byte;
        char32_t glyph;
    };
    const Case cases[] = {
        {0x00, U' '}, {0x01, U'☺'}, {0x02, U'☻'}, {0x07, U'•'}, {0x08, U'◘'}, {0x0A, U'◙'},
        {0x0D, U'♪'}, {0x14, U'¶'}, {0x1B, U'←'}, {0x1F, U'▼'}, {0x7F, U'⌂'}, {0x20, U' '},
        {0x41, U'A'}, {0x7E, U'~'}, {0x81, U'ü'}, {0xBA, U'║'}, {0xDB, U'█'}, {0xE1, U'ß'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(cp850::glyph(c.byte)), static_cast<std::uint32_t>(c.glyph))
            << "byte 0x" << std::hex << int{c.byte};

    std::set<char32_t> controlGlyphs;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t g = cp850::glyph(static_cast<std::uint8_t>(byte));
        // This bars the control ranges 0x00-0x1F and 0x7F-0x9F. U+00A0 is let through because it
        // is byte 0xFF's own character.
        EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << "byte 0x" << std::hex << byte;
        if (byte >= 0x20 && byte != 0x7F)
            EXPECT_EQ(g, cp850::TO_UNICODE[byte]) << "byte 0x" << std::hex << byte << " is its own character";
        else if (byte != 0)
            controlGlyphs.insert(g);
    }
    EXPECT_EQ(controlGlyphs.size(), 32u) << "0x01-0x1F and 0x7F each show a glyph of their own";
}

// ---------------------------------------------------------------------------------------
// The literal

static_assert("ä"_cp850 == "\x84");
// The same text is 14 bytes in UTF-8, where ä takes two.
static_assert("Bis später..."_cp850.size() == 13, "one byte per character");
static_assert("plain ASCII"_cp850 == "plain ASCII");

TEST(Codepage, TheLiteralGivesTheCodePageBytesOfGermanTextAndBoxCharacters) {
    constexpr std::string_view text = "Größe für Übermaß: Bär´s Öl ║╚═╩╝"_cp850;
    // The literal is split after \xE1 and \x9A because a hex escape takes in every hex digit that
    // follows: the e of "e f" and the b of "berma" would become part of the number.
    const std::string expected =
        "Gr\x94\xE1" "e f\x81r \x9A" "berma\xE1: B\x84r\xEFs \x99l \xBA\xC8\xCD\xCA\xBC";
    EXPECT_EQ(std::string(text), expected);
}

// The literal and the C library agree on a text that uses much of the upper half.
TEST(Codepage, TheLiteralAgreesWithTheCLibrary) {
    Iconv fromUtf8("CP850", "UTF-8");
    ASSERT_TRUE(fromUtf8.ok());
    constexpr std::string_view literal =
        "Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü ø £ Ø × ƒ á í ó ú ñ Ñ ª º ¿ ® ¬ ½ ¼ ¡ « » "
        "░ ▒ ▓ │ ┤ Á Â À © ╣ ║ ╗ ╝ ¢ ¥ ┐ └ ┴ ┬ ├ ─ ┼ ã Ã ╚ ╔ ╩ ╦ ╠ ═ ╬ ¤ ð Ð Ê Ë È ı Í Î Ï ┘ ┌ █ ▄ ¦ Ì ▀ "
        "Ó ß Ô Ò õ Õ µ þ Þ Ú Û Ù ý Ý ¯ ´ ± ‗ ¾ ¶ § ÷ ¸ ° ¨ · ¹ ³ ² ■"_cp850;
    const std::string utf8 =
        "Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü ø £ Ø × ƒ á í ó ú ñ Ñ ª º ¿ ® ¬ ½ ¼ ¡ « » "
        "░ ▒ ▓ │ ┤ Á Â À © ╣ ║ ╗ ╝ ¢ ¥ ┐ └ ┴ ┬ ├ ─ ┼ ã Ã ╚ ╔ ╩ ╦ ╠ ═ ╬ ¤ ð Ð Ê Ë È ı Í Î Ï ┘ ┌ █ ▄ ¦ Ì ▀ "
        "Ó ß Ô Ò õ Õ µ þ Þ Ú Û Ù ý Ý ¯ ´ ± ‗ ¾ ¶ § ÷ ¸ ° ¨ · ¹ ³ ² ■";
    const std::string reference = fromUtf8.convert(utf8);
    // convert gives an empty string when it refuses any character, so this tells a refusal from a
    // difference in the bytes.
    ASSERT_FALSE(reference.empty());
    EXPECT_EQ(std::string(literal), reference);
    // 126 characters with 125 single spaces between them make 251 bytes.
    EXPECT_EQ(literal.size(), 2 * 126u - 1) << "the 126 printable characters of the upper half";
}

}  // namespace
