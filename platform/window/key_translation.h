// From SDL's keyboard events to the keys of the PC keyboard. Characters come from text
// input (so the keyboard layout, AltGr and dead keys work) as code page 850 bytes; Enter,
// Backspace, Tab, Escape, Ctrl and Alt combinations and the keys without a character come
// from key-downs; Shift, Ctrl and Alt with the keys without a character, and Shift+Tab, give
// the enhanced keyboard's codes of those combinations. A key-down is translated together
// with the text input it typed, if any, so that one key press gives at most one key. Pure:
// no SDL call.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <string_view>

#include "platform/key_queue.h"

enum class WindowCommand { None, ToggleFullscreen };

// `typed` is the UTF-8 text of the text input event that directly followed the key-down,
// or empty. Alt+Enter gives no key: it belongs to the window.
WindowCommand translateKeyDown(const SDL_Keysym& keysym, std::string_view typed, KeyQueue& keys);

// Text input that no key-down claimed (an input method's text): each character code page
// 850 has becomes a key; the others are dropped.
void translateText(std::string_view utf8, KeyQueue& keys);
