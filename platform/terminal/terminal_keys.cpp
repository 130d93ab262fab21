// The terminal's keys as the PC keyboard delivered them.

#include "platform/terminal/terminal_keys.h"

#include <curses.h>

#include <array>

#include "platform/codepage.h"
#include "platform/keys.h"
#include "platform/terminal/terminal_sequences.h"
#include "platform/terminal/terminal_utf8.h"

namespace {

struct KeyCodeEntry {
    int keyCode;
    SpecialKey key;
};

// ncurses' names of the keys without a character. The shifted cursor and editing keys give
// the plain key's scan code, as the PC did; the keypad's corner keys are Home, PgUp, End and
// PgDn; Find and Select are Home and End on terminals with a VT220-style editing keypad.
constexpr std::array<KeyCodeEntry, 38> KEY_CODES = {{
    {KEY_F(1), SpecialKey::F1},         {KEY_F(2), SpecialKey::F2},
    {KEY_F(3), SpecialKey::F3},         {KEY_F(4), SpecialKey::F4},
    {KEY_F(5), SpecialKey::F5},         {KEY_F(6), SpecialKey::F6},
    {KEY_F(7), SpecialKey::F7},         {KEY_F(8), SpecialKey::F8},
    {KEY_F(9), SpecialKey::F9},         {KEY_F(10), SpecialKey::F10},
    {KEY_F(11), SpecialKey::F11},       {KEY_F(12), SpecialKey::F12},
    {KEY_IC, SpecialKey::Insert},       {KEY_SIC, SpecialKey::Insert},
    {KEY_DC, SpecialKey::Delete},       {KEY_SDC, SpecialKey::Delete},
    {KEY_HOME, SpecialKey::Home},       {KEY_SHOME, SpecialKey::Home},
    {KEY_A1, SpecialKey::Home},         {KEY_FIND, SpecialKey::Home},
    {KEY_END, SpecialKey::End},         {KEY_SEND, SpecialKey::End},
    {KEY_C1, SpecialKey::End},          {KEY_SELECT, SpecialKey::End},
    {KEY_PPAGE, SpecialKey::PageUp},    {KEY_SPREVIOUS, SpecialKey::PageUp},
    {KEY_A3, SpecialKey::PageUp},       {KEY_NPAGE, SpecialKey::PageDown},
    {KEY_SNEXT, SpecialKey::PageDown},  {KEY_C3, SpecialKey::PageDown},
    {KEY_UP, SpecialKey::Up},           {KEY_SR, SpecialKey::Up},
    {KEY_DOWN, SpecialKey::Down},       {KEY_SF, SpecialKey::Down},
    {KEY_LEFT, SpecialKey::Left},       {KEY_SLEFT, SpecialKey::Left},
    {KEY_RIGHT, SpecialKey::Right},     {KEY_SRIGHT, SpecialKey::Right},
}};

// Key codes of ncurses that are PC keys with a character: Enter and Backspace.
struct CharacterKeyEntry {
    int keyCode;
    std::uint8_t code;
};
constexpr std::array<CharacterKeyEntry, 2> CHARACTER_KEY_CODES = {{
    {KEY_ENTER, ENTER_KEY},
    {KEY_BACKSPACE, BACKSPACE_KEY},
}};

// Characters a terminal sends for Enter and Backspace that the PC gave another code:
// Return as line feed, and Backspace as DEL.
struct ControlEntry {
    std::uint32_t character;
    std::uint8_t code;
};
constexpr std::array<ControlEntry, 2> CONTROL_CHARACTERS = {{
    {'\n', 13},
    {0x7F, 8},
}};

std::optional<KeyPress> decodeKeyCode(int keyCode) {
    for (const KeyCodeEntry& entry : KEY_CODES)
        if (entry.keyCode == keyCode) return KeyPress{scanCode(entry.key), true};
    for (const CharacterKeyEntry& entry : CHARACTER_KEY_CODES)
        if (entry.keyCode == keyCode) return KeyPress{entry.code, false};
    if (keyCode == KEY_BTAB) return KeyPress{*tabScanCode({.shift = true}), true};  // back-tab
    return std::nullopt;  // resize and every key the PC had no code for
}

std::optional<KeyPress> decodeCharacter(std::uint32_t character) {
    for (const ControlEntry& entry : CONTROL_CHARACTERS)
        if (entry.character == character) return KeyPress{entry.code, false};
    // 0 would read as the first half of a key without a character.
    if (character == 0) return std::nullopt;
    std::uint8_t byte = 0;
    if (!cp850::fromUnicode(static_cast<char32_t>(character), byte)) return std::nullopt;
    return KeyPress{byte, false};
}

InputOutcome decodeUtf8Character(std::uint8_t lead, const ReadFollowing& readFollowing) {
    Utf8Outcome outcome = decodeUtf8(lead, readFollowing);
    if (!outcome.character) return {std::nullopt, outcome.leftOver};
    return {decodeCharacter(*outcome.character), std::nullopt};
}

}  // namespace

InputOutcome decodeInput(TerminalInput first, const ReadFollowing& readFollowing) {
    if (first.isKeyCode) return {decodeKeyCode(static_cast<int>(first.value)), std::nullopt};
    if (first.value == ESCAPE_KEY) {
        EscapeOutcome outcome = decodeAfterEscape(readFollowing);
        return {outcome.key, outcome.leftOver};
    }
    if (first.value >= 0x80) return decodeUtf8Character(static_cast<std::uint8_t>(first.value), readFollowing);
    return {decodeCharacter(first.value), std::nullopt};
}
