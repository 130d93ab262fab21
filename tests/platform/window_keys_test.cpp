// The window's keys: characters from the typed text in code page 850, the control keys and
// the keys without a character from the key-down, Ctrl and Alt combinations as one key each,
// Alt+Enter kept for the window, the enhanced keyboard's codes of the modified keys, and typed
// UTF-8 at the edges of its ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/key_translation.h"

namespace {

// Expected codes are code page 850 bytes, so 'a' passes through as ASCII while "ä" has to be
// written 0x84.
KeyPress character(std::uint8_t code) { return {code, false}; }
// The flag keeps two meanings of one number apart: extended 0x52 is Insert, while character 0x52
// is the letter R.
KeyPress extended(std::uint8_t code) { return {code, true}; }

// The two key codes are set separately because a layout may disagree with the key's place; the
// AZERTY and swapped Y and Z cases depend on that. Modifiers are a bit set, so several may be
// joined with |.
SDL_Keysym keyDown(SDL_Scancode scancode, SDL_Keycode sym, std::uint16_t mod = KMOD_NONE) {
    return SDL_Keysym{scancode, sym, mod, 0};
}

// Pops until the queue yields nothing, keeping the order in which the keys would be read. This
// empties the caller's queue, so a second call on it would return an empty list.
std::vector<KeyPress> drain(KeyQueue& queue) {
    std::vector<KeyPress> keys;
    while (auto key = queue.pop()) keys.push_back(*key);
    return keys;
}

// Key lists are compared as text so that a failure prints readable keys. Codes appear in decimal:
// extended(0x3B) becomes "ext 59 " and character(13) becomes "13 ".
std::string describe(const std::vector<KeyPress>& keys) {
    std::string text;
    // The brackets are needed because + binds tighter than ?:. The trailing space separates
    // neighbouring keys, so 1 followed by 3 cannot read like 13.
    for (KeyPress k : keys) text += (k.extended ? "ext " : "") + std::to_string(k.code) + " ";
    // An empty list gets a word of its own, so a case that expects no key still shows something in
    // a failure message.
    return text.empty() ? "none" : text;
}

struct KeyCase {
    const char* what;
    SDL_Keysym keysym;
    // Empty stands for a key-down that typed nothing. The view owns no memory; the cases point it
    // at string literals, which outlive them.
    std::string_view typed;  // the text input that directly followed the key-down
    std::vector<KeyPress> expected;
};

// Each call starts with a fresh queue, so keys left by one case cannot satisfy or spoil the next.
// The default command makes every ordinary case also check that the window is asked to do nothing.
void expectKeys(const KeyCase& c, WindowCommand expectedCommand = WindowCommand::None) {
    KeyQueue queue;
    // The translation has to run before the drain, since it delivers its keys through the queue
    // and returns only the command. EXPECT rather than ASSERT lets the keys be compared even when
    // the command is wrong.
    EXPECT_EQ(translateKeyDown(c.keysym, c.typed, queue), expectedCommand) << c.what;
    const std::vector<KeyPress> keys = drain(queue);
    EXPECT_EQ(describe(keys), describe(c.expected)) << c.what;
}

TEST(KeyTranslation, CharactersComeFromTheTypedTextInCodePage850) {
    // The typed text decides, not the key: the umlaut key's symbol is 0xE4 but the expected code
    // is 0x84. A euro sign has no code here and gives no key at all, neither the 5 of its key nor,
    // under right Alt, Alt+E. Right Alt with "@" on the Q key counts as AltGr because the text
    // differs from the key's own letter.
    const std::vector<KeyCase> cases = {
        {"letter", keyDown(SDL_SCANCODE_A, SDLK_a), "a", {character('a')}},
        {"shifted letter", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), "A", {character('A')}},
        {"umlaut key of a German layout", keyDown(SDL_SCANCODE_APOSTROPHE, 0xE4), "ä", {character(0x84)}},
        {"sharp s", keyDown(SDL_SCANCODE_MINUS, 0xDF), "ß", {character(0xE1)}},
        {"dead key completed", keyDown(SDL_SCANCODE_E, SDLK_e), "é", {character(0x82)}},
        {"character code page 850 lacks", keyDown(SDL_SCANCODE_5, SDLK_5, KMOD_LSHIFT), "€", {}},
        {"key that typed nothing (a dead key)", keyDown(SDL_SCANCODE_EQUALS, SDLK_EQUALS), "", {}},
        {"keypad digit with Num Lock", keyDown(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), "8", {character('8')}},
        {"AltGr character", keyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT), "@", {character('@')}},
        {"AltGr reported as mode switch", keyDown(SDL_SCANCODE_7, SDLK_7, KMOD_MODE), "{", {character('{')}},
        {"AltGr character code page 850 lacks", keyDown(SDL_SCANCODE_E, SDLK_e, KMOD_RALT), "€", {}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

TEST(KeyTranslation, ControlKeysAndKeysWithoutACharacterComeFromTheKeyDown) {
    // Enter and Tab come with "\r" and "\t" as text, yet one key is expected, so their text must
    // not be added to it. Keypad keys depend on Num Lock: without it keypad 8 gives Up's 0x48,
    // while with it the typed "8" counts. F1 to F10 run from 0x3B to 0x44, but F12 lies outside
    // that run at 0x86.
    const std::vector<KeyCase> cases = {
        {"Enter, its text ignored", keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN), "\r", {character(13)}},
        {"keypad Enter", keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), "", {character(13)}},
        {"Backspace", keyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), "", {character(8)}},
        {"Tab", keyDown(SDL_SCANCODE_TAB, SDLK_TAB), "\t", {character(9)}},
        {"Shift+Tab", keyDown(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), "", {extended(0x0F)}},
        {"Escape", keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "", {character(27)}},
        {"F1", keyDown(SDL_SCANCODE_F1, SDLK_F1), "", {extended(0x3B)}},
        {"F10", keyDown(SDL_SCANCODE_F10, SDLK_F10), "", {extended(0x44)}},
        {"F12", keyDown(SDL_SCANCODE_F12, SDLK_F12), "", {extended(0x86)}},
        {"Delete", keyDown(SDL_SCANCODE_DELETE, SDLK_DELETE), "", {extended(0x53)}},
        {"Insert", keyDown(SDL_SCANCODE_INSERT, SDLK_INSERT), "", {extended(0x52)}},
        {"Home", keyDown(SDL_SCANCODE_HOME, SDLK_HOME), "", {extended(0x47)}},
        {"PgDn", keyDown(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), "", {extended(0x51)}},
        {"Left", keyDown(SDL_SCANCODE_LEFT, SDLK_LEFT), "", {extended(0x4B)}},
        {"Up with Shift", keyDown(SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT), "", {extended(0x48)}},
        {"keypad 8 without Num Lock is Up", keyDown(SDL_SCANCODE_KP_8, SDLK_KP_8), "", {extended(0x48)}},
        {"keypad 0 without Num Lock is Insert", keyDown(SDL_SCANCODE_KP_0, SDLK_KP_0), "", {extended(0x52)}},
        {"keypad point without Num Lock is Delete", keyDown(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), "",
         {extended(0x53)}},
        {"keypad 3 without Num Lock is PgDn", keyDown(SDL_SCANCODE_KP_3, SDLK_KP_3), "", {extended(0x51)}},
        {"keypad 5 without Num Lock is nothing", keyDown(SDL_SCANCODE_KP_5, SDLK_KP_5), "", {}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

// Ctrl and Alt combinations are one key each, whatever text the key-down also typed.
TEST(KeyTranslation, CtrlAndAltCombinationsGiveOneKey) {
    // Ctrl takes the letter from the layout's symbol: y in Z's place gives 25, its position in the
    // alphabet. Alt takes the key's place instead, so a in Q's place gives 0x10. Ctrl+1 and
    // Alt+period expect nothing although they typed text, so the text must not slip through as a
    // character. Right Alt counts as Alt when it typed nothing or just the key's own letter.
    const std::vector<KeyCase> cases = {
        {"Ctrl+A", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), "", {character(1)}},
        {"Ctrl+C with text", keyDown(SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL), "c", {character(3)}},
        {"Ctrl+Shift+Z", keyDown(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_LSHIFT), "Z", {character(26)}},
        {"Ctrl+Y on a layout with Y and Z swapped", keyDown(SDL_SCANCODE_Z, SDLK_y, KMOD_LCTRL), "", {character(25)}},
        {"Ctrl+digit", keyDown(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL), "1", {}},
        {"Alt+A", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LALT), "a", {extended(0x1E)}},
        {"Alt+Shift+A", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LALT | KMOD_LSHIFT), "A", {extended(0x1E)}},
        {"Alt+M", keyDown(SDL_SCANCODE_M, SDLK_m, KMOD_LALT), "m", {extended(0x32)}},
        {"Alt+1", keyDown(SDL_SCANCODE_1, SDLK_1, KMOD_LALT), "1", {extended(0x78)}},
        {"Alt+0", keyDown(SDL_SCANCODE_0, SDLK_0, KMOD_LALT), "0", {extended(0x81)}},
        // The scan code names the key's place, as the PC's did: on AZERTY that is Q's.
        {"Alt+A on AZERTY", keyDown(SDL_SCANCODE_Q, SDLK_a, KMOD_LALT), "a", {extended(0x10)}},
        {"Alt with a key that has no scan code of its own", keyDown(SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_LALT),
         ".", {}},
        {"right Alt that typed the key's own letter is Alt", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_RALT), "a",
         {extended(0x1E)}},
        {"right Alt that typed nothing is Alt", keyDown(SDL_SCANCODE_X, SDLK_x, KMOD_RALT), "", {extended(0x2D)}},
        {"Alt+F1", keyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT), "", {extended(0x68)}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

TEST(KeyTranslation, AltEnterTogglesFullscreenAndNeverReachesTheGame) {
    // Right Alt is included because it can also act as AltGr, and the "\r" typed with it must not
    // turn the combination into a character. The entry with Shift shows that a further modifier
    // does not cancel the command.
    const std::uint16_t alts[] = {KMOD_LALT, KMOD_RALT, KMOD_LALT | KMOD_LSHIFT};
    for (std::uint16_t alt : alts) {
        // Both the command and the empty key list matter: a toggle that also queued character 13
        // would fail here.
        expectKeys({"Alt+Enter", keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, alt), "\r", {}},
                   WindowCommand::ToggleFullscreen);
        expectKeys({"Alt+keypad Enter", keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, alt), "", {}},
                   WindowCommand::ToggleFullscreen);
    }
}

TEST(KeyTranslation, TextOfItsOwnGivesOneKeyPerCharacterInOrder) {
    struct Case { std::string_view utf8; std::vector<KeyPress> expected; };
    // "Grüße" is seven bytes but five keys. The overlong C1 B1 would decode to 0x71, "q", if its
    // length went unchecked, and E0 83 A4 to 0xE4, "ä". F0 90 80 80 is well formed but has no code
    // in the page, so it vanishes between its neighbours. Literals are split before "b" because a
    // hex escape would otherwise take the b as another digit.
    const std::vector<Case> cases = {
        {"ab", {character('a'), character('b')}},
        {"Grüße", {character('G'), character('r'), character(0x81), character(0xE1), character('e')}},
        {"a€b", {character('a'), character('b')}},
        {"a\xFF" "b", {character('a'), character('b')}},   // a malformed byte is skipped
        {"\xC3", {}},                                         // cut short
        {"\x01\x7F", {}},                                     // control characters are not typed text
        // Longer forms than needed of "q" and "ä", a surrogate, a character beyond U+10FFFF
        {"\xC1\xB1" "\xE0\x81\xB1" "\xE0\x83\xA4" "\xED\xA0\x80" "\xF4\x90\x80\x80", {}},
        {"\xC3\xA4" "\xF0\x90\x80\x80" "b", {character(0x84), character('b')}},
    };
    for (const Case& c : cases) {
        KeyQueue queue;
        translateText(c.utf8, queue);
        EXPECT_EQ(describe(drain(queue)), describe(c.expected)) << c.utf8;
    }
}

TEST(KeyTranslation, ModifiedKeysGiveTheEnhancedKeyboardsCodes) {
    // F1 to F10 form runs of ten: Shift from 0x54, Ctrl ending at 0x67 and Alt from 0x68, so
    // Alt+F4 is 0x68 + 3 = 0x6B. F11 and F12 have codes apart from these runs. Where modifiers are
    // combined, Alt wins over Ctrl and Ctrl over Shift. Shift leaves PgDn unchanged, and Ctrl
    // leaves Tab unchanged.
    const std::vector<KeyCase> cases = {
        {"Shift+Tab", keyDown(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT), "", {extended(0x0F)}},
        {"Ctrl+Tab stays Tab", keyDown(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LCTRL), "", {character(9)}},
        {"Shift+F1", keyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT), "", {extended(0x54)}},
        {"Ctrl+F10", keyDown(SDL_SCANCODE_F10, SDLK_F10, KMOD_RCTRL), "", {extended(0x67)}},
        {"Alt+F4", keyDown(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), "", {extended(0x6B)}},
        {"Shift+F12", keyDown(SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT), "", {extended(0x88)}},
        {"Ctrl+F11", keyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL), "", {extended(0x89)}},
        {"Alt+F12", keyDown(SDL_SCANCODE_F12, SDLK_F12, KMOD_RALT), "", {extended(0x8C)}},
        {"Ctrl+Shift+F2 is Ctrl+F2", keyDown(SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL | KMOD_LSHIFT), "", {extended(0x5F)}},
        {"Ctrl+Alt+F2 is Alt+F2", keyDown(SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL | KMOD_LALT), "", {extended(0x69)}},
        {"Ctrl+Left", keyDown(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL), "", {extended(0x73)}},
        {"Alt+Right", keyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LALT), "", {extended(0x9D)}},
        {"Ctrl+Home", keyDown(SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL), "", {extended(0x77)}},
        {"Alt+Delete", keyDown(SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_LALT), "", {extended(0xA3)}},
        {"Shift+PgDn is PgDn", keyDown(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LSHIFT), "", {extended(0x51)}},
        {"Ctrl with keypad 9 without Num Lock is Ctrl+PgUp", keyDown(SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_LCTRL), "", {extended(0x84)}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

// Typed text at the edges of UTF-8's ranges: the longer form of "1" gives no key, and a
// sequence broken off by a character gives that character, in text of its own and in the text
// of a key-down alike.
TEST(KeyTranslation, TypedUtf8AtTheEdgesOfItsRanges) {
    struct Case { const char* what; std::string_view utf8; std::vector<KeyPress> expected; };
    // F0 80 80 B1 and E0 80 B1 both carry the bits of 0x31, "1", in too many bytes. In the broken
    // sequences only the unfinished part is dropped and decoding resumes at the byte that broke
    // it. That byte may itself be a lead: after F0 9F, C3 A4 still gives 0x84.
    const std::vector<Case> cases = {
        {"overlong 1 after F0", "\xF0\x80\x80\xB1", {}},
        {"overlong 1 after E0", "\xE0\x80\xB1", {}},
        {"first three-byte character after E0, not in code page 850", "\xE0\xA0\x80", {}},
        {"last character before the surrogates after ED, not in code page 850", "\xED\x9F\xBF", {}},
        {"last character after F4, not in code page 850", "\xF4\x8F\xBF\xBF", {}},
        {"two-byte lead broken off by a letter", "\xC3" "b", {character('b')}},
        {"three-byte lead and one more broken off by a letter", "\xE2\x82" "c", {character('c')}},
        {"four-byte lead broken off by an umlaut", "\xF0\x9F" "\xC3\xA4", {character(0x84)}},
        {"surrogate lead broken off by a digit", "\xED" "1", {character('1')}},
        {"past U+10FFFF broken off by a letter", "\xF4\x90" "x", {character('x')}},
    };
    for (const Case& c : cases) {
        KeyQueue own;
        translateText(c.utf8, own);
        EXPECT_EQ(describe(drain(own)), describe(c.expected)) << c.what << ", as text of its own";
        // The same bytes now arrive as the text of an unmodified B key. Where no key is expected,
        // this also shows that unusable text does not fall back to the key's own letter.
        expectKeys({c.what, keyDown(SDL_SCANCODE_B, SDLK_b), c.utf8, c.expected});
    }
}

}  // namespace
