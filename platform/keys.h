// The keyboard as the PC delivered it: control characters for Enter, Backspace, Tab and
// Escape, and scan codes for the keys without a character. Both hosts map their own key
// names to these.
#pragma once

#include <cstdint>
#include <optional>

inline constexpr std::uint8_t ENTER_KEY = 13;
inline constexpr std::uint8_t BACKSPACE_KEY = 8;
inline constexpr std::uint8_t TAB_KEY = 9;
inline constexpr std::uint8_t ESCAPE_KEY = 27;

enum class SpecialKey : std::uint8_t {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert, Delete, Home, End, PageUp, PageDown, Up, Down, Left, Right,
};

// The scan code that follows the 0 of a key without a character.
std::uint8_t scanCode(SpecialKey key);

// The scan code of a letter or digit key, for Alt combinations; none for other characters.
std::optional<std::uint8_t> altScanCode(char letterOrDigit);

// Ctrl plus a letter: 1 for A to 26 for Z, either case; none for other characters.
std::optional<std::uint8_t> controlCode(char letter);
