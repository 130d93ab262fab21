// From the browser's keyboard events to the keys of the PC keyboard. The page hands over a
// KeyboardEvent's `key` (what the layout typed, dead keys already composed by the browser),
// its `code` (the place of the key, for Alt combinations) and the modifiers; the answer says
// whether the page keeps the browser's own action for that event. One event gives at most
// one key. Pure: no browser call, so that it is tested natively.
#pragma once

#include <string_view>

#include "platform/key_queue.h"

struct BrowserKeyEvent {
    std::string_view key;
    std::string_view code;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
    bool altGraph = false;
};

// The event of a key's and a code's names with the modifier bits the page packs
// (PageModifier, in page_contract.h).
BrowserKeyEvent browserKeyEvent(std::string_view key, std::string_view code, int modifiers);

enum class BrowserDefault : std::uint8_t { Keep, Prevent };

// Every key that the game gets has the browser's default prevented (Tab leaves the page
// no more, Backspace, the arrows and F1 ... F12 do nothing of the browser's). Dead keys,
// modifiers alone, Meta combinations and the browser's own shortcuts (Ctrl with W, T, R, L
// or N, Ctrl with anything that is not a letter, such as the zoom keys) give no key and keep
// their default.
BrowserDefault translateBrowserKey(const BrowserKeyEvent& event, KeyQueue& keys);

// Text from the page's on-screen keyboard field: each character code page 850 has becomes
// a key; the others are dropped.
void translateBrowserText(std::string_view utf8, KeyQueue& keys);
