// The key name tables of the browser and the rules that pick a key event's meaning.
#include "platform/web/browser_keys.h"

#include <array>
#include <optional>

#include "platform/codepage.h"
#include "platform/keys.h"
#include "platform/utf8.h"
#include "platform/web/page_contract.h"

namespace {

struct NamedControlKey {
    std::string_view name;
    std::uint8_t code;
};
constexpr std::array<NamedControlKey, 4> CONTROL_KEYS = {{
    {"Enter", ENTER_KEY},
    {"Backspace", BACKSPACE_KEY},
    {"Tab", TAB_KEY},
    {"Escape", ESCAPE_KEY},
}};

struct NamedCharacterlessKey {
    std::string_view name;
    SpecialKey key;
};
constexpr std::array<NamedCharacterlessKey, 22> CHARACTERLESS_KEYS = {{
    {"F1", SpecialKey::F1},         {"F2", SpecialKey::F2},           {"F3", SpecialKey::F3},
    {"F4", SpecialKey::F4},         {"F5", SpecialKey::F5},           {"F6", SpecialKey::F6},
    {"F7", SpecialKey::F7},         {"F8", SpecialKey::F8},           {"F9", SpecialKey::F9},
    {"F10", SpecialKey::F10},       {"F11", SpecialKey::F11},         {"F12", SpecialKey::F12},
    {"Insert", SpecialKey::Insert}, {"Delete", SpecialKey::Delete},   {"Home", SpecialKey::Home},
    {"End", SpecialKey::End},       {"PageUp", SpecialKey::PageUp},   {"PageDown", SpecialKey::PageDown},
    {"ArrowUp", SpecialKey::Up},    {"ArrowDown", SpecialKey::Down},  {"ArrowLeft", SpecialKey::Left},
    {"ArrowRight", SpecialKey::Right},
}};

// Ctrl with these letters closes, opens, reloads the tab or goes to the address bar: the
// browser's, not the game's.
constexpr std::string_view BROWSER_CONTROL_LETTERS = "wtrln";

template <class Table>
std::optional<typename Table::value_type> findKey(const Table& table, std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry;
    return std::nullopt;
}

// The one character a key typed, or none for a named key ("Shift", "Dead", "Unidentified").
std::optional<char32_t> typedCharacter(std::string_view key) {
    std::size_t at = 0;
    const std::optional<char32_t> ch = decodeUtf8(key, at);
    if (!ch || at != key.size()) return std::nullopt;
    return ch;
}

// The letter or digit printed at this place of a US keyboard ("KeyQ", "Digit7"), which is
// what the PC's scan codes name, whatever the layout.
std::optional<char> keyCapOf(std::string_view code) {
    const bool letter = code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z';
    if (letter) return static_cast<char>(code[3] - 'A' + 'a');
    const bool digit = code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9';
    if (digit) return code[5];
    return std::nullopt;
}

char lowerCase(char32_t ch) { return ch >= U'A' && ch <= U'Z' ? static_cast<char>(ch + 0x20) : static_cast<char>(ch); }

BrowserDefault pushed(std::optional<KeyPress> key, KeyQueue& keys) {
    if (key) keys.push(*key);
    return BrowserDefault::Prevent;
}

std::optional<KeyPress> characterKey(char32_t ch) {
    std::uint8_t byte = 0;
    if (ch < 0x20 || ch == 0x7F || !cp850::fromUnicode(ch, byte)) return std::nullopt;
    return KeyPress{byte, false};
}

// Ctrl with a letter of the layout; the browser's shortcuts and Ctrl with anything else
// (zoom, copy of the page's own) stay the browser's.
BrowserDefault controlCombination(std::optional<char32_t> ch, KeyQueue& keys) {
    const bool letter = ch && ((*ch >= U'a' && *ch <= U'z') || (*ch >= U'A' && *ch <= U'Z'));
    if (!letter || BROWSER_CONTROL_LETTERS.find(lowerCase(*ch)) != std::string_view::npos)
        return BrowserDefault::Keep;
    const std::optional<std::uint8_t> code = controlCode(lowerCase(*ch));
    return pushed(code ? std::optional(KeyPress{*code, false}) : std::nullopt, keys);
}

BrowserDefault altCombination(std::string_view code, KeyQueue& keys) {
    const std::optional<char> cap = keyCapOf(code);
    if (!cap) return BrowserDefault::Keep;
    const std::optional<std::uint8_t> scan = altScanCode(*cap);
    return pushed(scan ? std::optional(KeyPress{*scan, true}) : std::nullopt, keys);
}

}  // namespace

BrowserKeyEvent browserKeyEvent(std::string_view key, std::string_view code, int modifiers) {
    const auto held = [modifiers](PageModifier modifier) { return (modifiers & modifier) != 0; };
    return {key, code, held(PAGE_SHIFT), held(PAGE_CONTROL), held(PAGE_ALT), held(PAGE_META), held(PAGE_ALT_GRAPH)};
}

BrowserDefault translateBrowserKey(const BrowserKeyEvent& event, KeyQueue& keys) {
    if (event.meta) return BrowserDefault::Keep;
    const KeyModifiers modifiers{event.shift, event.control, event.alt};
    if (auto control = findKey(CONTROL_KEYS, event.key)) {
        const std::optional<std::uint8_t> scan = control->code == TAB_KEY ? tabScanCode(modifiers) : std::nullopt;
        return pushed(scan ? KeyPress{*scan, true} : KeyPress{control->code, false}, keys);
    }
    if (auto special = findKey(CHARACTERLESS_KEYS, event.key))
        return pushed(KeyPress{scanCode(special->key, modifiers), true}, keys);
    const std::optional<char32_t> ch = typedCharacter(event.key);
    // AltGr types characters of its own; on some systems it also reports Ctrl and Alt.
    if (!event.altGraph) {
        if (event.control) return controlCombination(ch, keys);
        if (event.alt) return altCombination(event.code, keys);
    }
    if (!ch) return BrowserDefault::Keep;
    return pushed(characterKey(*ch), keys);
}

void translateBrowserText(std::string_view utf8, KeyQueue& keys) {
    for (std::size_t at = 0; at < utf8.size();)
        if (auto ch = decodeUtf8(utf8, at))
            if (auto key = characterKey(*ch)) keys.push(*key);
}
