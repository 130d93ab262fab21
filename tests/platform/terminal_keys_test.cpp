// Unit tests of the terminal's keys: ncurses' key codes and characters as PC keys, and what
// an Escape followed at once by more input stands for.

#include <curses.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal/terminal_keys.h"

namespace {

TerminalInput keyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }
TerminalInput character(char32_t ch) { return {false, static_cast<std::uint32_t>(ch)}; }

std::vector<TerminalInput> characters(std::u32string_view text) {
    std::vector<TerminalInput> inputs;
    for (char32_t ch : text) inputs.push_back(character(ch));
    return inputs;
}

KeyPress extended(SpecialKey key) { return {scanCode(key), true}; }
KeyPress plain(std::uint8_t code) { return {code, false}; }

void expectKey(std::optional<KeyPress> actual, std::optional<KeyPress> expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_EQ(actual->code, expected->code);
    EXPECT_EQ(actual->extended, expected->extended);
}

TEST(TerminalKeys, KeysWithoutACharacterGiveTheirScanCodes) {
    struct Case {
        int keyCode;
        SpecialKey key;
    };
    const Case cases[] = {
        {KEY_F(1), SpecialKey::F1},      {KEY_F(5), SpecialKey::F5},     {KEY_F(10), SpecialKey::F10},
        {KEY_F(11), SpecialKey::F11},    {KEY_F(12), SpecialKey::F12},   {KEY_IC, SpecialKey::Insert},
        {KEY_DC, SpecialKey::Delete},    {KEY_HOME, SpecialKey::Home},   {KEY_END, SpecialKey::End},
        {KEY_PPAGE, SpecialKey::PageUp}, {KEY_NPAGE, SpecialKey::PageDown},
        {KEY_UP, SpecialKey::Up},        {KEY_DOWN, SpecialKey::Down},   {KEY_LEFT, SpecialKey::Left},
        {KEY_RIGHT, SpecialKey::Right},
        // With Shift the PC gave the plain key's code.
        {KEY_SLEFT, SpecialKey::Left},   {KEY_SRIGHT, SpecialKey::Right}, {KEY_SR, SpecialKey::Up},
        {KEY_SF, SpecialKey::Down},      {KEY_SHOME, SpecialKey::Home},  {KEY_SEND, SpecialKey::End},
        {KEY_SDC, SpecialKey::Delete},   {KEY_SIC, SpecialKey::Insert},
        {KEY_SPREVIOUS, SpecialKey::PageUp}, {KEY_SNEXT, SpecialKey::PageDown},
        // The keypad's corners and a VT220 editing keypad.
        {KEY_A1, SpecialKey::Home},      {KEY_A3, SpecialKey::PageUp},   {KEY_C1, SpecialKey::End},
        {KEY_C3, SpecialKey::PageDown},  {KEY_FIND, SpecialKey::Home},   {KEY_SELECT, SpecialKey::End},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCode);
        expectKey(decodeKey(keyCode(c.keyCode)), extended(c.key));
    }
}

TEST(TerminalKeys, EnterBackspaceTabEscapeAndControlLettersGiveThePcCodes) {
    struct Case {
        TerminalInput input;
        std::uint8_t code;
    };
    const Case cases[] = {
        {keyCode(KEY_ENTER), 13},     {character('\r'), 13}, {character('\n'), 13},
        {keyCode(KEY_BACKSPACE), 8},  {character(0x7F), 8},  {character(8), 8},
        {character('\t'), 9},         {character(27), 27},
        {character(1), 1},            {character(3), 3},     {character(26), 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.value);
        expectKey(decodeKey(c.input), plain(c.code));
    }
}

TEST(TerminalKeys, CharactersArriveAsCodePage850Bytes) {
    struct Case {
        char32_t character;
        std::uint8_t byte;
    };
    const Case cases[] = {
        {U'a', 'a'},   {U'Z', 'Z'},   {U'7', '7'},   {U' ', ' '},   {U'~', '~'},
        {U'ä', 0x84},  {U'Ö', 0x99},  {U'ü', 0x81},  {U'ß', 0xE1},  {U'é', 0x82},
        {U'£', 0x9C},  {U'´', 0xEF},  {U'×', 0x9E},  {U'\u00A0', 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.character));
        expectKey(decodeKey(character(c.character)), plain(c.byte));
    }
}

TEST(TerminalKeys, WhatThePcHadNoKeyForIsNotDelivered) {
    const TerminalInput inputs[] = {
        keyCode(KEY_MOUSE), keyCode(KEY_RESIZE), keyCode(KEY_F(13)), keyCode(KEY_BTAB),
        keyCode(KEY_MAX + 7),  // an extended key ncurses numbered itself (Ctrl+arrow and the like)
        character(0),          // Ctrl+Space would read as the start of a key without a character
        character(U'€'), character(U'☺'), character(U'ą'), character(0x85), character(0x1F600),
    };
    for (TerminalInput input : inputs) {
        SCOPED_TRACE(input.value);
        expectKey(decodeKey(input), std::nullopt);
    }
}

// What the terminal had sent right after an Escape, handed out one input per read.
struct Following {
    std::vector<TerminalInput> inputs;
    std::size_t read = 0;
    ReadFollowing reader() {
        return [this]() -> std::optional<TerminalInput> {
            if (read == inputs.size()) return std::nullopt;
            return inputs[read++];
        };
    }
};

TEST(TerminalEscape, AnEscapeIsAKeyOfItsOwnUnlessALetterOrDigitFollowsAtOnce) {
    struct Case {
        const char* what;
        std::vector<TerminalInput> following;
        std::optional<KeyPress> key;
        std::optional<TerminalInput> leftOver;
    };
    const KeyPress escape = plain(27);
    const Case cases[] = {
        {"nothing", {}, escape, std::nullopt},
        {"Alt+x", {character('x')}, KeyPress{0x2D, true}, std::nullopt},
        {"Alt+Shift+x", {character('X')}, KeyPress{0x2D, true}, std::nullopt},
        {"Alt+q", {character('q')}, KeyPress{0x10, true}, std::nullopt},
        {"Alt+m", {character('m')}, KeyPress{0x32, true}, std::nullopt},
        {"Alt+1", {character('1')}, KeyPress{0x78, true}, std::nullopt},
        {"Alt+Shift+o", {character('O')}, KeyPress{0x18, true}, std::nullopt},
        {"Escape twice", {character(27)}, escape, character(27)},
        {"Escape, Up", {keyCode(KEY_UP)}, escape, keyCode(KEY_UP)},
        {"Escape, resize", {keyCode(KEY_RESIZE)}, escape, keyCode(KEY_RESIZE)},
        {"Escape, ä", {character(U'ä')}, escape, character(U'ä')},
        {"Escape, minus", characters(U"-x"), escape, character('-')},
        {"Escape, Enter", {character('\r')}, escape, character('\r')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Following following{c.following};
        EscapeOutcome outcome = decodeAfterEscape(following.reader());
        expectKey(outcome.key, c.key);
        EXPECT_EQ(outcome.leftOver, c.leftOver);
        EXPECT_EQ(following.read, c.following.empty() ? 0u : 1u) << "reads only the input after the Escape";
    }
}

TEST(TerminalEscape, EscapeSequencesNcursesDidNotKnowAreDroppedWholeAndNoFurther) {
    struct Case {
        const char* what;
        std::vector<TerminalInput> following;
        std::size_t sequenceLength;  // after the Escape; the inputs beyond it must stay unread
    };
    const Case cases[] = {
        {"Ctrl+F1 as CSI 1;5P", characters(U"[1;5Pa"), 5},
        {"Shift+Tab as CSI Z", characters(U"[Zb"), 2},
        {"CSI with intermediate byte", characters(U"[2 qc"), 4},
        {"SS3 key", characters(U"Oxd"), 2},
        {"CSI cut short", characters(U"[1;"), 3},
        {"CSI alone", characters(U"["), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Following following{c.following};
        EscapeOutcome outcome = decodeAfterEscape(following.reader());
        EXPECT_FALSE(outcome.key.has_value());
        EXPECT_FALSE(outcome.leftOver.has_value());
        EXPECT_EQ(following.read, c.sequenceLength);
    }
}

}  // namespace
