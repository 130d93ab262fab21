// Code page 850, the character set of every text inside the program, and its conversion
// to and from Unicode at the hosts' edges.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/utf8.h"

namespace cp850 {

// Unicode of each byte; 0x00-0x1F and 0x7F are the control characters themselves.
extern const std::array<char32_t, 256> TO_UNICODE;

// What the PC showed for each byte: as TO_UNICODE, but 0x01-0x1F and 0x7F as their
// glyphs (smileys, card suits, arrows, the house) and 0x00 as a blank.
char32_t glyph(std::uint8_t byte);

// The byte of a Unicode character; false when code page 850 has no such character.
bool fromUnicode(char32_t ch, std::uint8_t& byte);

// Compile-time conversion of UTF-8 source text to code page 850.
namespace detail {
inline constexpr std::array<char32_t, 128> UPPER_HALF = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'ø', U'£', U'Ø', U'×', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'®', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'Á', U'Â', U'À', U'©', U'╣', U'║', U'╗', U'╝', U'¢', U'¥', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'ã', U'Ã', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'¤',
    U'ð', U'Ð', U'Ê', U'Ë', U'È', U'ı', U'Í', U'Î', U'Ï', U'┘', U'┌', U'█', U'▄', U'¦', U'Ì', U'▀',
    U'Ó', U'ß', U'Ô', U'Ò', U'õ', U'Õ', U'µ', U'þ', U'Þ', U'Ú', U'Û', U'Ù', U'ý', U'Ý', U'¯', U'´',
    U'\u00AD', U'±', U'‗', U'¾', U'¶', U'§', U'÷', U'¸', U'°', U'¨', U'·', U'¹', U'³', U'²', U'■', U'\u00A0',
};

// Never defined and not constexpr: a literal that reaches one of them stops the compilation,
// which names it (with no throw, which the pages' build, compiled without exceptions, refuses).
void characterNotInCodePage850();
void literalNotUtf8();

consteval std::uint8_t byteOf(char32_t ch) {
    if (ch < 0x80) return static_cast<std::uint8_t>(ch);
    for (std::size_t i = 0; i < UPPER_HALF.size(); ++i)
        if (UPPER_HALF[i] == ch) return static_cast<std::uint8_t>(0x80 + i);
    characterNotInCodePage850();
    return 0;
}

template <std::size_t N>
struct Literal {
    char bytes[N]{};
    std::size_t length = 0;
    consteval Literal(const char (&utf8)[N]) {
        const std::string_view text(utf8, N - 1);
        for (std::size_t at = 0; at < text.size();) {
            const std::optional<char32_t> ch = decodeUtf8(text, at);
            if (!ch) literalNotUtf8();
            bytes[length++] = static_cast<char>(byteOf(*ch));
        }
    }
    constexpr std::string_view view() const { return {bytes, length}; }
};

}  // namespace detail
}  // namespace cp850

// "Bis später..."_cp850: the source's UTF-8 text as code page 850 bytes, checked when compiled.
template <cp850::detail::Literal L>
consteval std::string_view operator""_cp850() {
    return L.view();
}
