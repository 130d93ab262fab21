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

// The codes of each key with Shift, Ctrl and Alt, in the order of SpecialKey; 0 where the
// PC gave the plain key's code.
struct ModifiedCodes {
    std::uint8_t shift;
    std::uint8_t control;
    std::uint8_t alt;
};
constexpr std::array<ModifiedCodes, 22> MODIFIED_CODES = {{
    {0x54, 0x5E, 0x68}, {0x55, 0x5F, 0x69}, {0x56, 0x60, 0x6A}, {0x57, 0x61, 0x6B},  // F1-F4
    {0x58, 0x62, 0x6C}, {0x59, 0x63, 0x6D}, {0x5A, 0x64, 0x6E}, {0x5B, 0x65, 0x6F},  // F5-F8
    {0x5C, 0x66, 0x70}, {0x5D, 0x67, 0x71}, {0x87, 0x89, 0x8B}, {0x88, 0x8A, 0x8C},  // F9-F12
    {0, 0x92, 0xA2}, {0, 0x93, 0xA3}, {0, 0x77, 0x97},  // Insert, Delete, Home
    {0, 0x75, 0x9F}, {0, 0x84, 0x99}, {0, 0x76, 0xA1},  // End, PgUp, PgDn
    {0, 0x8D, 0x98}, {0, 0x91, 0xA0}, {0, 0x73, 0x9B}, {0, 0x74, 0x9D},  // Up, Down, Left, Right
}};

constexpr std::uint8_t SHIFT_TAB = 0x0F;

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

std::uint8_t scanCode(SpecialKey key, KeyModifiers modifiers) {
    const ModifiedCodes& codes = MODIFIED_CODES[static_cast<std::size_t>(key)];
    std::uint8_t code = modifiers.alt ? codes.alt : modifiers.control ? codes.control
                      : modifiers.shift ? codes.shift : 0;
    return code != 0 ? code : scanCode(key);
}

std::optional<std::uint8_t> tabScanCode(KeyModifiers modifiers) {
    if (modifiers.shift && !modifiers.control && !modifiers.alt) return SHIFT_TAB;
    return std::nullopt;
}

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
