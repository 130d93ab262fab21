// Game codes: 5 bits per symbol, the first byte's high bits first.
#include "online/game_code.h"

namespace {

// Digits 2-9 and the letters but I and O: 32 symbols, none mistaken for another when read.
constexpr std::string_view ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(ALPHABET.size() == 32);

constexpr std::size_t GROUP = 4;

std::optional<char> symbolOf(char typed) {
    const char upper = (typed >= 'a' && typed <= 'z') ? static_cast<char>(typed - 'a' + 'A') : typed;
    if (ALPHABET.find(upper) == std::string_view::npos) return std::nullopt;
    return upper;
}

bool isSeparator(char c) { return c == '-' || c == ' '; }

}  // namespace

// Symbol s takes bits 5s to 5s+4, counted from the top of byte 0. Symbol 1 thus joins the low
// three bits of byte 0 to the top two of byte 1, and a first byte of 0x08 gives symbol 0 the value
// 1, written 3.
GameCode gameCodeFromBytes(const std::array<std::uint8_t, GAME_CODE_BYTES>& randomBytes) {
    GameCode code;
    for (std::size_t symbol = 0; symbol < GAME_CODE_SYMBOLS; ++symbol) {
        unsigned value = 0;
        for (std::size_t bit = symbol * 5; bit < symbol * 5 + 5; ++bit) {
            value = (value << 1) | ((randomBytes[bit / 8] >> (7 - bit % 8)) & 1u);
        }
        code.symbols[symbol] = ALPHABET[value];
    }
    return code;
}

std::array<char, GAME_CODE_WRITTEN> writtenGameCode(const GameCode& code) {
    std::array<char, GAME_CODE_WRITTEN> written{};
    std::size_t at = 0;
    for (std::size_t symbol = 0; symbol < GAME_CODE_SYMBOLS; ++symbol) {
        // Dashes precede symbols 4, 8 and 12, which fills the 19 characters exactly and leaves no
        // terminating zero.
        if (symbol > 0 && symbol % GROUP == 0) written[at++] = '-';
        written[at++] = code.symbols[symbol];
    }
    return written;
}

std::optional<GameCode> parseGameCode(std::string_view text) {
    GameCode code;
    std::size_t at = 0;
    for (std::size_t symbol = 0; symbol < GAME_CODE_SYMBOLS; ++symbol) {
        // At most one separator is skipped; a second one reaches symbolOf and is refused.
        if (symbol > 0 && symbol % GROUP == 0 && at < text.size() && isSeparator(text[at])) ++at;
        if (at == text.size()) return std::nullopt;
        const auto parsed = symbolOf(text[at++]);
        if (!parsed) return std::nullopt;
        code.symbols[symbol] = *parsed;
    }
    if (at != text.size()) return std::nullopt;
    return code;
}
