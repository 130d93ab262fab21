// The PC keyboard's scan codes for the keys without a character.
#include "platform/keys.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// In the order of SpecialKey.
constexpr std::array<std::uint8_t, 22> SCAN_CODES = {
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x85, 0x86,  // F1-F12
    0x52, 0x53, 0x47, 0x4F, 0x49, 0x51,  // Insert, Delete, Home, End, PgUp, PgDn
    0x48, 0x50, 0x4B, 0x4D,              // Up, Down, Left, Right
};

// The letter keys row by row, each row's scan codes counting up from its first key.
struct KeyRow {
    std::string_view letters;
    std::uint8_t firstScanCode;
};
constexpr std::array<KeyRow, 4> KEY_ROWS = {{
    {"qwertyuiop", 0x10},
    {"asdfghjkl", 0x1E},
    {"zxcvbnm", 0x2C},
    {"1234567890", 0x78},  // Alt with the digits of the top row
}};

char lowerCase(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

std::uint8_t scanCode(SpecialKey key) { return SCAN_CODES[static_cast<std::size_t>(key)]; }

std::optional<std::uint8_t> altScanCode(char letterOrDigit) {
    char ch = lowerCase(letterOrDigit);
    for (const KeyRow& row : KEY_ROWS) {
        auto at = row.letters.find(ch);
        if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.firstScanCode + at);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> controlCode(char letter) {
    char ch = lowerCase(letter);
    if (ch < 'a' || ch > 'z') return std::nullopt;
    return static_cast<std::uint8_t>(ch - 'a' + 1);
}
