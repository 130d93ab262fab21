// Unit tests of the terminal's keys: ncurses' key codes, the characters put together from
// their UTF-8 bytes, and the escape sequences, as PC keys; and what is no key at all (broken
// UTF-8, mouse reports, strings), which must never become one.

#include <curses.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_sequences.h"

namespace {

TerminalInput keyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }
TerminalInput byte(unsigned char b) { return {false, b}; }

std::vector<TerminalInput> bytes(std::string_view text) {
    std::vector<TerminalInput> inputs;
    for (char ch : text) inputs.push_back(byte(static_cast<unsigned char>(ch)));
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

// One input with nothing after it.
std::optional<KeyPress> decodeAlone(TerminalInput input) {
    return decodeInput(input, [] { return std::optional<TerminalInput>(); }).key;
}

// The keys that the host makes of what the terminal sent, chunk by chunk: within a chunk
// every input is already there when the decoding looks for it; between two chunks nothing
// is (the terminal sent them apart). Keys are written as "a", "^13" for a control code and
// "<73>" for a scan code, one after the other.
std::string keysOf(const std::vector<std::vector<TerminalInput>>& chunks) {
    std::string keys;
    for (const std::vector<TerminalInput>& chunk : chunks) {
        std::size_t at = 0;
        ReadFollowing read = [&]() -> std::optional<TerminalInput> {
            if (at == chunk.size()) return std::nullopt;
            return chunk[at++];
        };
        std::optional<TerminalInput> leftOver;
        while (leftOver || at < chunk.size()) {
            TerminalInput first = leftOver ? *leftOver : chunk[at++];
            InputOutcome outcome = decodeInput(first, read);
            leftOver = outcome.leftOver;
            if (!outcome.key) continue;
            char text[8];
            const int code = outcome.key->code;
            if (outcome.key->extended) std::snprintf(text, sizeof text, "<%02X>", code);
            else if (code < 0x20 || code >= 0x7F) std::snprintf(text, sizeof text, "^%d", code);
            else std::snprintf(text, sizeof text, "%c", code);
            keys += text;
        }
    }
    return keys;
}
std::string keysOf(std::string_view sent) { return keysOf({bytes(sent)}); }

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
        expectKey(decodeAlone(keyCode(c.keyCode)), extended(c.key));
    }
}

TEST(TerminalKeys, EnterBackspaceTabEscapeAndControlLettersGiveThePcCodes) {
    struct Case {
        TerminalInput input;
        std::uint8_t code;
    };
    const Case cases[] = {
        {keyCode(KEY_ENTER), 13},     {byte('\r'), 13}, {byte('\n'), 13},
        {keyCode(KEY_BACKSPACE), 8},  {byte(0x7F), 8},  {byte(8), 8},
        {byte('\t'), 9},              {byte(27), 27},
        {byte(1), 1},                 {byte(3), 3},     {byte(26), 26},
        // Ctrl+Q, Ctrl+S and Ctrl+\, which the terminal no longer keeps for itself.
        {byte(17), 17},               {byte(19), 19},   {byte(28), 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.value);
        expectKey(decodeAlone(c.input), plain(c.code));
    }
}

TEST(TerminalKeys, CharactersArriveFromTheirUtf8BytesAsCodePage850Bytes) {
    EXPECT_EQ(keysOf("az7 ~"), "az7 ~");
    EXPECT_EQ(keysOf("\xC3\xA4\xC3\x96\xC3\xBC\xC3\x9F\xC3\xA9\xC2\xA3\xC2\xB4\xC3\x97\xC2\xA0"),
              "^132^153^129^225^130^156^239^158^255");  // ä Ö ü ß é £ ´ × and the no-break space
    // Characters code page 850 lacks (€, ☺, ą, U+0085, 😀) give no key, and nothing else is lost.
    EXPECT_EQ(keysOf("a\xE2\x82\xAC" "b\xE2\x98\xBA" "c\xC4\x85" "d\xC2\x85" "e\xF0\x9F\x98\x80" "f"), "abcdef");
}

// A byte that is no part of a character gives no key, and the key after it arrives: lone lead
// bytes, stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF, 0xFE and 0xFF.
TEST(TerminalKeys, BrokenUtf8GivesNoKeyAndTheNextKeyArrives) {
    struct Case {
        const char* what;
        std::string_view sent;
    };
    const Case cases[] = {
        {"lone two-byte lead", "\xC3"},        {"lone three-byte lead (Latin-1 ä)", "\xE4"},
        {"lone four-byte lead", "\xF0"},       {"stray continuation", "\x80"},
        {"stray continuations", "\xBF\xBF"},   {"overlong two bytes", "\xC0\xAF"},
        {"overlong three bytes", "\xE0\x80\xAF"}, {"overlong four bytes", "\xF0\x82\x82\xAC"},
        {"surrogate", "\xED\xA0\x80"},         {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"0xFE", "\xFE"},                       {"0xFF", "\xFF"},
        {"three-byte form cut short", "\xE2\x82"}, {"four-byte form cut short", "\xF0\x9F\x98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sent(c.sent);
        EXPECT_EQ(keysOf(sent + "e"), "e") << "sent together";
        EXPECT_EQ(keysOf({bytes(sent), bytes("e")}), "e") << "sent apart";
        EXPECT_EQ(keysOf(sent + "\r"), "^13") << "Enter after it";
        EXPECT_EQ(keysOf(sent + "\xC3\xA4"), "^132") << "a character after it";
        EXPECT_EQ(keysOf(sent + "\x1b[A"), "<48>") << "a key sequence after it";
    }
}

TEST(TerminalKeys, WhatThePcHadNoKeyForIsNotDelivered) {
    const TerminalInput inputs[] = {
        keyCode(KEY_MOUSE), keyCode(KEY_RESIZE), keyCode(KEY_F(13)),
        keyCode(KEY_MAX + 7),  // an extended key ncurses numbered itself
        byte(0),               // Ctrl+Space would read as the start of a key without a character
    };
    for (TerminalInput input : inputs) {
        SCOPED_TRACE(input.value);
        expectKey(decodeAlone(input), std::nullopt);
    }
}

TEST(TerminalKeys, BackTabIsShiftTab) { expectKey(decodeAlone(keyCode(KEY_BTAB)), KeyPress{0x0F, true}); }

TEST(TerminalEscape, AnEscapeIsAKeyOfItsOwnUnlessALetterOrDigitFollowsAtOnce) {
    struct Case {
        const char* what;
        std::vector<std::vector<TerminalInput>> sent;
        std::string keys;
    };
    const Case cases[] = {
        {"Escape", {bytes("\x1b")}, "^27"},
        {"Escape, then a key", {bytes("\x1b"), bytes("x")}, "^27x"},
        {"Alt+x", {bytes("\x1bx")}, "<2D>"},
        {"Alt+Shift+x", {bytes("\x1bX")}, "<2D>"},
        {"Alt+q", {bytes("\x1bq")}, "<10>"},
        {"Alt+m", {bytes("\x1bm")}, "<32>"},
        {"Alt+1", {bytes("\x1b" "1")}, "<78>"},
        {"Alt+Shift+o", {bytes("\x1bO")}, "<18>"},
        {"Alt+Shift+p", {bytes("\x1bP")}, "<19>"},
        {"Alt+Shift+x", {bytes("\x1bX"), bytes("a")}, "<2D>a"},
        {"Escape twice", {bytes("\x1b\x1b")}, "^27^27"},
        {"Escape, Up", {{byte(27), keyCode(KEY_UP)}}, "^27<48>"},
        {"Escape, ä", {bytes("\x1b\xC3\xA4")}, "^27^132"},
        {"Escape, minus", {bytes("\x1b-x")}, "^27-x"},
        {"Escape, Enter", {bytes("\x1b\r")}, "^27^13"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << c.what;
}

// The sequences of the xterm kind that ncurses did not know for this terminal type: the key
// and its Shift, Ctrl and Alt (Shift with a cursor or editing key is the plain key).
TEST(TerminalEscape, KeySequencesGiveTheirKeysWithTheirModifiers) {
    struct Case {
        std::string_view sent;
        std::string keys;
    };
    const Case cases[] = {
        {"\x1b[A", "<48>"},      {"\x1b[1;2A", "<48>"},   {"\x1b[1;5A", "<8D>"},  {"\x1b[1;3B", "<A0>"},
        {"\x1b[1;5D", "<73>"},   {"\x1b[1;6C", "<74>"},   {"\x1b[1;7C", "<9D>"},  {"\x1b[H", "<47>"},
        {"\x1b[1;5H", "<77>"},   {"\x1b[1;3F", "<9F>"},   {"\x1bOH", "<47>"},     {"\x1bOD", "<4B>"},
        {"\x1b[2~", "<52>"},     {"\x1b[2;5~", "<92>"},   {"\x1b[3;3~", "<A3>"},  {"\x1b[5;5~", "<84>"},
        {"\x1b[6;3~", "<A1>"},   {"\x1b[1~", "<47>"},     {"\x1b[4~", "<4F>"},    {"\x1b[8;5~", "<75>"},
        {"\x1bOP", "<3B>"},      {"\x1b[1;2P", "<54>"},   {"\x1b[1;5P", "<5E>"},  {"\x1b[1;3Q", "<69>"},
        {"\x1bO5P", "<5E>"},     {"\x1b[15;2~", "<58>"},  {"\x1b[17;5~", "<63>"}, {"\x1b[21;3~", "<71>"},
        {"\x1b[23~", "<85>"},    {"\x1b[23;2~", "<87>"},  {"\x1b[24;5~", "<8A>"}, {"\x1b[24;3~", "<8C>"},
        {"\x1b[11~", "<3B>"},    {"\x1b[Z", "<0F>"},      {"\x1b[1;9A", "<98>"},  // Meta counts as Alt
        {"\x1bOq", "1"},          {"\x1bOp", "0"},          {"\x1bOM", "^13"},     {"\x1bOk", "+"},
    };
    for (const Case& c : cases) {
        const std::string sent(c.sent);
        EXPECT_EQ(keysOf(sent + "a"), c.keys + "a") << sent.substr(1);
    }
}

// Mouse reports, replies and strings are no keys: they are dropped whole, and nothing after
// them is lost; the digits inside them never become moves.
TEST(TerminalEscape, MouseReportsRepliesAndStringsAreDroppedWhole) {
    struct Case {
        const char* what;
        std::string_view sent;
    };
    const Case cases[] = {
        {"SGR mouse press", "\x1b[<0;10;10M"},    {"SGR mouse release", "\x1b[<0;10;10m"},
        {"X10 mouse report", "\x1b[M 11"},        {"X10 mouse report with Escape", "\x1b[M\x1b" "55"},
        {"urxvt mouse report", "\x1b[32;10;10M"}, {"device attributes reply", "\x1b[?1;2c"},
        {"cursor position reply", "\x1b[12;40R"},  // names no key (F3 has no row and column)
        {"unknown numbered key", "\x1b[99~"},      {"intermediate byte", "\x1b[2 q"},
        {"OSC ended by BEL", "\x1b]0;123\x07"},    {"OSC ended by ST", "\x1b]2;45\x1b\\"},
        {"OSC with UTF-8", "\x1b]2;\xC3\xA4" "7\x07"}, {"DCS", "\x1bP1$r3\x1b\\"},
        {"APC", "\x1b_56\x1b\\"},                {"PM", "\x1b^78\x1b\\"},
        {"SOS", "\x1bX90\x1b\\"},                {"unknown SS3", "\x1bOz"},
    };
    for (const Case& c : cases) {
        const std::string sent(c.sent);
        EXPECT_EQ(keysOf(sent + "a"), "a") << c.what;
    }
}

TEST(TerminalEscape, SequencesCutShortAreDroppedAsFarAsTheyCame) {
    struct Case {
        const char* what;
        std::vector<std::vector<TerminalInput>> sent;
        std::string keys;
    };
    const Case cases[] = {
        {"CSI cut short", {bytes("\x1b[1;"), bytes("a")}, "a"},
        {"CSI alone", {bytes("\x1b["), bytes("a")}, "a"},
        {"OSC cut short", {bytes("\x1b]0;12"), bytes("a")}, "a"},
        {"CSI broken off by a control character", {bytes("\x1b[1\r")}, "^13"},
        {"CSI broken off by an Escape", {bytes("\x1b[1\x1bx")}, "<2D>"},
        {"CSI broken off by a key code", {{byte(27), byte('['), keyCode(KEY_UP)}}, "<48>"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << c.what;
}

// The session lets a terminfo key string through to the decoding only when it names a key.
TEST(TerminalEscape, WholeSequencesNameTheirKeys) {
    expectKey(keyOfSequence("\x1b[1;5D"), KeyPress{0x73, true});
    expectKey(keyOfSequence("\x1b[17;2~"), KeyPress{0x59, true});
    expectKey(keyOfSequence("\x1bO2P"), KeyPress{0x54, true});
    expectKey(keyOfSequence("\x1b[25~"), std::nullopt);     // rxvt's Shift+F3: no number of ours
    expectKey(keyOfSequence("\x1b[1;5Dx"), std::nullopt);   // more than one key
    expectKey(keyOfSequence("\x1b[<"), std::nullopt);
    expectKey(keyOfSequence("[1;5D"), std::nullopt);
}

}  // namespace
