// Unit tests of the browser key translation: DOM key events, as the browser reports them,
// to the PC keyboard's keys, and which events keep the browser's own action.
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::pair<int, bool>>;  // code, extended

// The modifiers are single bits, so a row can combine them with |: CTRL | SHIFT is 3, which
// translate takes apart again. The enum is unscoped so that the result goes into Case::modifiers
// without a cast.
enum Modifier : unsigned { SHIFT = 1, CTRL = 2, ALT = 4, META = 8, ALTGR = 16 };

// One event and all it must give. The keys in expected are compared in number and order, so an
// empty list demands that the event gives no key at all.
struct Case {
    const char* key;
    const char* code;
    unsigned modifiers;
    Keys expected;
    // A row that leaves this out still demands Prevent, even where it expects no key.
    BrowserDefault action = BrowserDefault::Prevent;
};

struct Outcome {
    Keys keys;
    BrowserDefault action;
};

// Each case gets a queue of its own, so a key left by one event cannot show up in the result of
// the next.
Outcome translate(const Case& c) {
    // The values are given by position: key, code, then Shift, Ctrl, Alt, Meta, AltGr. The last
    // five are all bool, so swapping two would still compile and test the wrong modifier.
    const BrowserKeyEvent event{c.key, c.code, (c.modifiers & SHIFT) != 0, (c.modifiers & CTRL) != 0,
                                (c.modifiers & ALT) != 0, (c.modifiers & META) != 0, (c.modifiers & ALTGR) != 0};
    KeyQueue queue;
    // The translation fills the queue while outcome is being built; the loop below then empties it
    // in the order the keys were queued.
    Outcome outcome{{}, translateBrowserKey(event, queue)};
    while (auto key = queue.pop()) outcome.keys.emplace_back(key->code, key->extended);
    return outcome;
}

// The checks are EXPECT, so one wrong row does not hide those after it. Each failure names its
// row, such as "a (KeyA, modifiers 2)".
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Outcome outcome = translate(c);
        const std::string what = std::string(c.key) + " (" + c.code + ", modifiers " + std::to_string(c.modifiers) + ")";
        EXPECT_EQ(outcome.keys, c.expected) << what;
        EXPECT_EQ(outcome.action, c.action) << what;
    }
}

// F1 to F10 run on from 0x3B, so F10 is 0x3B + 9 = 0x44, but F11 and F12 do not continue the run:
// they are 0x85 and 0x86.
TEST(BrowserKeys, KeysWithoutACharacterGiveTheirScanCodes) {
    expectCases({
        {"F1", "F1", 0, {{0x3B, true}}},           {"F10", "F10", 0, {{0x44, true}}},
        {"F11", "F11", 0, {{0x85, true}}},         {"F12", "F12", 0, {{0x86, true}}},
        {"Insert", "Insert", 0, {{0x52, true}}},   {"Delete", "Delete", 0, {{0x53, true}}},
        {"Home", "Home", 0, {{0x47, true}}},       {"End", "End", 0, {{0x4F, true}}},
        {"PageUp", "PageUp", 0, {{0x49, true}}},   {"PageDown", "PageDown", 0, {{0x51, true}}},
        {"ArrowUp", "ArrowUp", 0, {{0x48, true}}}, {"ArrowDown", "ArrowDown", 0, {{0x50, true}}},
        {"ArrowLeft", "ArrowLeft", 0, {{0x4B, true}}}, {"ArrowRight", "ArrowRight", 0, {{0x4D, true}}},
        // The keypad without Num Lock reports the key it stands for.
        {"Home", "Numpad7", 0, {{0x47, true}}},
    });
}

// Each modifier has its own run of function key codes: Ctrl+F10 is 0x67, nine above Ctrl+F1. With
// Ctrl and Shift together Ctrl wins, as F2 then gives 0x5F, Ctrl's code. Shift leaves PageDown at
// its plain 0x51. In Alt's digit row 0 comes last: 0x78 for 1, 0x78 + 9 = 0x81 for 0.
TEST(BrowserKeys, ModifiedKeysGiveTheEnhancedKeyboardsCodes) {
    expectCases({
        {"Tab", "Tab", SHIFT, {{0x0F, true}}},
        {"F1", "F1", SHIFT, {{0x54, true}}},
        {"F10", "F10", CTRL, {{0x67, true}}},
        {"F4", "F4", ALT, {{0x6B, true}}},
        {"F12", "F12", SHIFT, {{0x88, true}}},
        {"F11", "F11", CTRL, {{0x89, true}}},
        {"F12", "F12", ALT, {{0x8C, true}}},
        {"F2", "F2", CTRL | SHIFT, {{0x5F, true}}},
        {"ArrowLeft", "ArrowLeft", CTRL, {{0x73, true}}},
        {"ArrowRight", "ArrowRight", ALT, {{0x9D, true}}},
        {"ArrowUp", "ArrowUp", CTRL, {{0x8D, true}}},
        {"Home", "Home", CTRL, {{0x77, true}}},
        {"End", "End", ALT, {{0x9F, true}}},
        {"PageDown", "PageDown", SHIFT, {{0x51, true}}},
        {"Insert", "Insert", CTRL, {{0x92, true}}},
        {"Delete", "Delete", ALT, {{0xA3, true}}},
        {"1", "Digit1", ALT, {{0x78, true}}},
        {"0", "Digit0", ALT, {{0x81, true}}},
        // Alt combinations name the key's place, whatever the layout typed there.
        {"z", "KeyY", ALT, {{0x15, true}}},
        {"q", "KeyQ", ALT, {{0x10, true}}},
    });
}

// A control letter is its place in the alphabet, S being 19 with Shift or without. Here the typed
// letter counts, not the key's place: z on KeyY gives 26, whereas with Alt the same event gives
// the scan code of Y's place.
TEST(BrowserKeys, ControlKeysAndControlLettersAreCharacters) {
    expectCases({
        {"Enter", "Enter", 0, {{13, false}}},
        {"Enter", "NumpadEnter", 0, {{13, false}}},
        {"Backspace", "Backspace", 0, {{8, false}}},
        {"Tab", "Tab", 0, {{9, false}}},
        {"Escape", "Escape", 0, {{27, false}}},
        {"a", "KeyA", CTRL, {{1, false}}},
        {"S", "KeyS", CTRL | SHIFT, {{19, false}}},
        {"z", "KeyY", CTRL, {{26, false}}},
    });
}

// AltGr may come with Ctrl and Alt set too, and must still give the typed character, not a control
// character or an Alt scan code.
TEST(BrowserKeys, TypedCharactersArriveInCodePage850) {
    expectCases({
        {"a", "KeyA", 0, {{'a', false}}},
        {"E", "KeyE", SHIFT, {{'E', false}}},
        {"7", "Digit7", 0, {{'7', false}}},
        {" ", "Space", 0, {{' ', false}}},
        {"ü", "BracketLeft", 0, {{0x81, false}}},
        {"Ä", "Quote", SHIFT, {{0x8E, false}}},
        {"ß", "Minus", 0, {{0xE1, false}}},
        // The composed character of a dead key and the next key.
        {"é", "KeyE", 0, {{0x82, false}}},
        // AltGr, as Linux reports it and as Windows does (with Ctrl and Alt).
        {"@", "KeyQ", ALTGR, {{'@', false}}},
        {"€", "KeyE", ALTGR, {}},
        {"\\", "Minus", CTRL | ALT | ALTGR, {{'\\', false}}},
        {"µ", "KeyM", ALTGR, {{0xE6, false}}},
        // Typed, but not in code page 850: nothing, and nothing of the browser's either.
        {"я", "KeyZ", 0, {}},
    });
}

// These events must leave the queue empty as well as keep the browser's action. The Ctrl letters
// here are exceptions to the rule that Ctrl and a letter give a control character: Ctrl+A gives 1,
// Ctrl+W nothing.
TEST(BrowserKeys, TheBrowserKeepsItsOwnKeys) {
    constexpr BrowserDefault KEEP = BrowserDefault::Keep;
    expectCases({
        {"Dead", "BracketRight", 0, {}, KEEP},
        {"Dead", "Equal", SHIFT, {}, KEEP},
        {"Shift", "ShiftLeft", SHIFT, {}, KEEP},
        {"Control", "ControlLeft", CTRL, {}, KEEP},
        {"AltGraph", "AltRight", ALTGR, {}, KEEP},
        {"Unidentified", "", 0, {}, KEEP},
        {"Process", "KeyA", 0, {}, KEEP},
        {"w", "KeyW", CTRL, {}, KEEP},
        {"T", "KeyT", CTRL | SHIFT, {}, KEEP},
        {"r", "KeyR", CTRL, {}, KEEP},
        {"l", "KeyL", CTRL, {}, KEEP},
        {"n", "KeyN", CTRL, {}, KEEP},
        {"+", "Equal", CTRL, {}, KEEP},
        {"0", "Digit0", CTRL, {}, KEEP},
        {"c", "KeyC", META, {}, KEEP},
        {"F5", "F5", META, {}, KEEP},
        {"ContextMenu", "ContextMenu", 0, {}, KEEP},
        {"-", "Minus", ALT, {}, KEEP},
    });
}

// Text has no key events behind it, so it goes through a translation of its own. Six characters go
// in and four keys come out: the euro sign and the control character 1 are dropped without
// stopping the rest.
TEST(BrowserKeys, TheOnScreenKeyboardsTextBecomesKeys) {
    KeyQueue queue;
    translateBrowserText("Jü é€\x01", queue);
    std::vector<int> codes;
    while (auto key = queue.pop()) {
        EXPECT_FALSE(key->extended);
        codes.push_back(key->code);
    }
    EXPECT_EQ(codes, (std::vector<int>{'J', 0x81, ' ', 0x82}));
}

}  // namespace
