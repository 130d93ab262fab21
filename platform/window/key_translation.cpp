// The key tables and the rules that pick a key-down's meaning.
#include "platform/window/key_translation.h"

#include <array>
#include <optional>

#include "platform/codepage.h"
#include "platform/keys.h"
#include "platform/utf8.h"

namespace {

struct ControlKey {
    SDL_Scancode scancode;
    std::uint8_t code;
};
// Matched by scancode, so the keypad's Enter and Tab give the same codes as the main ones and the
// layout plays no part.
constexpr std::array<ControlKey, 7> CONTROL_KEYS = {{
    {SDL_SCANCODE_RETURN, ENTER_KEY},
    {SDL_SCANCODE_RETURN2, ENTER_KEY},
    {SDL_SCANCODE_KP_ENTER, ENTER_KEY},
    {SDL_SCANCODE_BACKSPACE, BACKSPACE_KEY},
    {SDL_SCANCODE_TAB, TAB_KEY},
    {SDL_SCANCODE_ESCAPE, ESCAPE_KEY},
    {SDL_SCANCODE_KP_TAB, TAB_KEY},
}};

struct CharacterlessKey {
    SDL_Scancode scancode;
    SpecialKey key;
};
constexpr std::array<CharacterlessKey, 22> CHARACTERLESS_KEYS = {{
    {SDL_SCANCODE_F1, SpecialKey::F1},       {SDL_SCANCODE_F2, SpecialKey::F2},
    {SDL_SCANCODE_F3, SpecialKey::F3},       {SDL_SCANCODE_F4, SpecialKey::F4},
    {SDL_SCANCODE_F5, SpecialKey::F5},       {SDL_SCANCODE_F6, SpecialKey::F6},
    {SDL_SCANCODE_F7, SpecialKey::F7},       {SDL_SCANCODE_F8, SpecialKey::F8},
    {SDL_SCANCODE_F9, SpecialKey::F9},       {SDL_SCANCODE_F10, SpecialKey::F10},
    {SDL_SCANCODE_F11, SpecialKey::F11},     {SDL_SCANCODE_F12, SpecialKey::F12},
    {SDL_SCANCODE_INSERT, SpecialKey::Insert}, {SDL_SCANCODE_DELETE, SpecialKey::Delete},
    {SDL_SCANCODE_HOME, SpecialKey::Home},   {SDL_SCANCODE_END, SpecialKey::End},
    {SDL_SCANCODE_PAGEUP, SpecialKey::PageUp}, {SDL_SCANCODE_PAGEDOWN, SpecialKey::PageDown},
    {SDL_SCANCODE_UP, SpecialKey::Up},       {SDL_SCANCODE_DOWN, SpecialKey::Down},
    {SDL_SCANCODE_LEFT, SpecialKey::Left},   {SDL_SCANCODE_RIGHT, SpecialKey::Right},
}};

// The keypad's second meanings, which it has while Num Lock is off.
constexpr std::array<CharacterlessKey, 10> KEYPAD_KEYS = {{
    {SDL_SCANCODE_KP_0, SpecialKey::Insert}, {SDL_SCANCODE_KP_PERIOD, SpecialKey::Delete},
    {SDL_SCANCODE_KP_1, SpecialKey::End},    {SDL_SCANCODE_KP_2, SpecialKey::Down},
    {SDL_SCANCODE_KP_3, SpecialKey::PageDown}, {SDL_SCANCODE_KP_4, SpecialKey::Left},
    {SDL_SCANCODE_KP_6, SpecialKey::Right},  {SDL_SCANCODE_KP_7, SpecialKey::Home},
    {SDL_SCANCODE_KP_8, SpecialKey::Up},     {SDL_SCANCODE_KP_9, SpecialKey::PageUp},
}};

template <class Table>
std::optional<typename Table::value_type> findKey(const Table& table, SDL_Scancode scancode) {
    for (const auto& entry : table)
        if (entry.scancode == scancode) return entry;
    return std::nullopt;
}

// The dedicated keys count whatever Num Lock says; the keypad is looked up only while it is off.
// With it on, keypad 7 finds nothing here, and translateKeyDown goes on to its later branches,
// where the typed "7" can become the key.
std::optional<SpecialKey> characterlessKey(const SDL_Keysym& keysym) {
    if (auto entry = findKey(CHARACTERLESS_KEYS, keysym.scancode)) return entry->key;
    if ((keysym.mod & KMOD_NUM) == 0)
        if (auto entry = findKey(KEYPAD_KEYS, keysym.scancode)) return entry->key;
    return std::nullopt;
}

// The letter or digit printed on the key at this place of a US keyboard, which is what the
// PC's scan codes name, whatever the layout.
std::optional<char> keyCapOf(SDL_Scancode scancode) {
    // SDL numbers the letter scancodes in alphabetical order, so SDL_SCANCODE_C gives 'a' + 2,
    // which is 'c'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
    // SDL puts 0 after 9, hence the order of the string: SDL_SCANCODE_0 is at index 9 and gives
    // '0'.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return "1234567890"[scancode - SDL_SCANCODE_1];
    return std::nullopt;
}

std::optional<char32_t> firstCharacter(std::string_view utf8) {
    std::size_t at = 0;
    return decodeUtf8(utf8, at);
}

// Covers ASCII and the Latin-1 capitals, whose small letters lie 0x20 higher: É (0xC9) becomes é
// (0xE9). The multiplication sign sits among those capitals but is no letter; adding 0x20 would
// make it the division sign.
char32_t lowerCase(char32_t ch) {
    const bool upper = (ch >= U'A' && ch <= U'Z') || (ch >= U'À' && ch <= U'Þ' && ch != U'×');
    return upper ? ch + 0x20 : ch;
}

// Right Alt is AltGr on many layouts. It typed a character of its own when the text differs
// from what the key gives alone; otherwise it was an Alt like the left one.
bool isAltGrCharacter(const SDL_Keysym& keysym, std::string_view typed) {
    // Without right Alt or the mode key, text never counts as AltGr's. With one, typed "@" on a
    // key whose sym is 'q' does, while "q" or "Q" does not: lowering the case keeps Shift or Caps
    // Lock from looking like a different character.
    if ((keysym.mod & (KMOD_RALT | KMOD_MODE)) == 0) return false;
    auto ch = firstCharacter(typed);
    return ch && lowerCase(*ch) != static_cast<char32_t>(keysym.sym);
}

KeyModifiers modifiersOf(const SDL_Keysym& keysym) {
    return {(keysym.mod & KMOD_SHIFT) != 0, (keysym.mod & KMOD_CTRL) != 0, (keysym.mod & KMOD_ALT) != 0};
}

// Enter, Backspace, Tab and Escape are characters; Shift+Tab alone has a scan code.
void pushControlKey(std::uint8_t code, KeyModifiers modifiers, KeyQueue& keys) {
    std::optional<std::uint8_t> scan = code == TAB_KEY ? tabScanCode(modifiers) : std::nullopt;
    keys.push(scan ? KeyPress{*scan, true} : KeyPress{code, false});
}

void pushCharacter(char32_t ch, KeyQueue& keys) {
    std::uint8_t byte = 0;
    // fromUnicode fills `byte`, so it has to succeed before the push: é goes in as 0x82, while a
    // character it cannot map leaves the queue untouched.
    if (ch < 0x20 || ch == 0x7F || !cp850::fromUnicode(ch, byte)) return;
    keys.push(KeyPress{byte, false});
}

// Goes by the key's place, not its letter: on a French layout, Alt with the key marked A is
// SDL_SCANCODE_Q and gives the scan code for 'q'. A key with no cap or no scan code queues
// nothing.
void pushAltCombination(SDL_Scancode scancode, KeyQueue& keys) {
    if (auto cap = keyCapOf(scancode))
        if (auto scan = altScanCode(*cap)) keys.push(KeyPress{*scan, true});
}

// Unlike the Alt combinations this follows the layout, because `sym` is the letter the layout
// assigns. SDL gives it in lower case even with Shift held, and the range check makes the cast to
// char lossless.
void pushControlCombination(SDL_Keycode sym, KeyQueue& keys) {
    if (sym < SDLK_a || sym > SDLK_z) return;
    if (auto code = controlCode(static_cast<char>(sym))) keys.push(KeyPress{*code, false});
}

}  // namespace

WindowCommand translateKeyDown(const SDL_Keysym& keysym, std::string_view typed, KeyQueue& keys) {
    const bool alt = (keysym.mod & (KMOD_ALT | KMOD_MODE)) != 0;
    auto control = findKey(CONTROL_KEYS, keysym.scancode);
    // Has to come before the general control key branch, which would queue an Enter as well. All
    // three Enter scancodes toggle, and either Alt or the mode key will do.
    if (control && control->code == ENTER_KEY && alt) return WindowCommand::ToggleFullscreen;
    if (control) {
        pushControlKey(control->code, modifiersOf(keysym), keys);
    } else if (auto special = characterlessKey(keysym)) {
        // The true marks the byte as a scan code; characters and control codes are pushed with
        // false.
        keys.push(KeyPress{scanCode(*special, modifiersOf(keysym)), true});
    } else if (keysym.mod & KMOD_CTRL) {
        // Ctrl is tested before Alt, so Ctrl+Alt with a letter counts as Ctrl with it. The typed
        // text is not used here, and a key that is not a letter from a to z queues nothing.
        pushControlCombination(keysym.sym, keys);
    } else if (alt && !isAltGrCharacter(keysym, typed)) {
        pushAltCombination(keysym.scancode, keys);
    } else {
        // Reached by plain keys and by AltGr characters. When `typed` is empty, as for Shift
        // pressed alone, the loop in translateText does not run and no key is queued.
        translateText(typed, keys);
    }
    return WindowCommand::None;
}

void translateText(std::string_view utf8, KeyQueue& keys) {
    // The loop has no step of its own: it relies on decodeUtf8 moving `at` forward, also when it
    // returns no character, or it would not end.
    for (std::size_t at = 0; at < utf8.size();)
        if (auto ch = decodeUtf8(utf8, at)) pushCharacter(*ch, keys);
}
