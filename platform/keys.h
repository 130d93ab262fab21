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

// Shift, Ctrl and Alt as held with a key; where several are held, Alt counts before Ctrl and
// Ctrl before Shift, as on the PC.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// The scan code of a key without a character with modifiers held: the enhanced keyboard's
// own code of the combination, or the plain key's code where it had none (Shift with a
// cursor or editing key).
std::uint8_t scanCode(SpecialKey key, KeyModifiers modifiers);

// Tab with modifiers held: the scan code of Shift+Tab, or none where Tab stays the
// character 9.
std::optional<std::uint8_t> tabScanCode(KeyModifiers modifiers);

// The scan code of a letter or digit key, for Alt combinations; none for other characters.
std::optional<std::uint8_t> altScanCode(char letterOrDigit);

// Ctrl plus a letter: 1 for A to 26 for Z, either case; none for other characters.
std::optional<std::uint8_t> controlCode(char letter);
