// Unit tests of the window's modified keys: Shift, Ctrl and Alt with the keys without a
// character, and with Tab, give the enhanced keyboard's codes, one key per key-down.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/window/key_translation.h"

namespace {

using Keys = std::vector<std::pair<int, bool>>;  // code, extended

Keys keysOf(SDL_Scancode scancode, SDL_Keycode sym, std::uint16_t mod) {
    KeyQueue queue;
    EXPECT_EQ(translateKeyDown(SDL_Keysym{scancode, sym, mod, 0}, "", queue), WindowCommand::None);
    Keys keys;
    while (auto key = queue.pop()) keys.emplace_back(key->code, key->extended);
    return keys;
}

TEST(WindowKeys, ModifiedKeysGiveTheEnhancedKeyboardsCodes) {
    struct Case {
        const char* what;
        SDL_Scancode scancode;
        SDL_Keycode sym;
        std::uint16_t mod;
        Keys expected;
    };
    const Case cases[] = {
        {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT, {{0x0F, true}}},
        {"Ctrl+Tab stays Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LCTRL, {{9, false}}},
        {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, {{0x54, true}}},
        {"Ctrl+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_RCTRL, {{0x67, true}}},
        {"Alt+F4", SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT, {{0x6B, true}}},
        {"Shift+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT, {{0x88, true}}},
        {"Ctrl+F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL, {{0x89, true}}},
        {"Alt+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_RALT, {{0x8C, true}}},
        {"Ctrl+Shift+F2 is Ctrl+F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL | KMOD_LSHIFT, {{0x5F, true}}},
        {"Ctrl+Alt+F2 is Alt+F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL | KMOD_LALT, {{0x69, true}}},
        {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, {{0x73, true}}},
        {"Alt+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LALT, {{0x9D, true}}},
        {"Ctrl+Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL, {{0x77, true}}},
        {"Alt+Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_LALT, {{0xA3, true}}},
        {"Shift+PgDn is PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LSHIFT, {{0x51, true}}},
        {"Ctrl with keypad 9 without Num Lock is Ctrl+PgUp", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_LCTRL,
         {{0x84, true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.scancode, c.sym, c.mod), c.expected) << c.what;
}

}  // namespace
