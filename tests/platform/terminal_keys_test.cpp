// Unit tests of the terminal's key decoder: the characters put together from their UTF-8
// bytes, the escape sequences as PC keys, and what is no key at all (broken UTF-8, mouse
// reports, replies, strings), which must never become one; and all of it however the reads
// cut it, with the escape delay passing or not between the pieces.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal/terminal_keys.h"

namespace {

// Keys are written as "a", "^13" for a control code and "<73>" for a scan code.
void appendKeys(std::string& keys, const DecodedKeys& decoded) {
    for (KeyPress key : decoded) {
        char text[8];
        if (key.extended) std::snprintf(text, sizeof text, "<%02X>", key.code);
        else if (key.code < 0x20 || key.code >= 0x7F) std::snprintf(text, sizeof text, "^%d", key.code);
        else std::snprintf(text, sizeof text, "%c", key.code);
        keys += text;
    }
}

// The keys that the decoder makes of what the terminal sent, piece by piece: within a piece
// each byte follows the one before within the escape delay; between two pieces, and after
// the last, the delay passes (the host then calls expire(), as it does when its wait with
// the delay's timeout ends with nothing read).
std::string keysOf(TerminalKeyDecoder& decoder, const std::vector<std::string_view>& pieces) {
    std::string keys;
    for (std::string_view piece : pieces) {
        for (char byte : piece) appendKeys(keys, decoder.feed(static_cast<std::uint8_t>(byte)));
        if (decoder.waitsForDelay()) appendKeys(keys, decoder.expire());
    }
    return keys;
}
std::string keysOf(const std::vector<std::string_view>& pieces) {
    TerminalKeyDecoder decoder;
    return keysOf(decoder, pieces);
}
std::string keysOf(std::string_view sent) { return keysOf(std::vector<std::string_view>{sent}); }

TEST(TerminalKeys, EnterBackspaceTabEscapeAndControlLettersGiveThePcCodes) {
    struct Case {
        std::string_view sent;
        std::string keys;
    };
    const Case cases[] = {
        {"\r", "^13"},     {"\n", "^13"},   {"\x1bOM", "^13"},  // Return, line feed, keypad Enter
        {"\x7f", "^8"},    {"\b", "^8"},    {"\t", "^9"},       {"\x1b", "^27"},
        {"\x01", "^1"},    {"\x03", "^3"},  {"\x1a", "^26"},
        // Ctrl+Q, Ctrl+S and Ctrl+\, which the terminal no longer keeps for itself.
        {"\x11", "^17"},   {"\x13", "^19"}, {"\x1c", "^28"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << int(c.sent[0]);
}

TEST(TerminalKeys, CharactersArriveFromTheirUtf8BytesAsCodePage850Bytes) {
    EXPECT_EQ(keysOf("az7 ~"), "az7 ~");
    EXPECT_EQ(keysOf("\xC3\xA4\xC3\x96\xC3\xBC\xC3\x9F\xC3\xA9\xC2\xA3\xC2\xB4\xC3\x97\xC2\xA0"),
              "^132^153^129^225^130^156^239^158^255");  // ä Ö ü ß é £ ´ × and the no-break space
    // Characters code page 850 lacks (€, ☺, ą, U+0085, 😀) give no key, and nothing else is lost.
    EXPECT_EQ(keysOf("a\xE2\x82\xAC" "b\xE2\x98\xBA" "c\xC4\x85" "d\xC2\x85" "e\xF0\x9F\x98\x80" "f"), "abcdef");
}

// A byte that is no part of a character gives no key, and the key after it arrives: lone lead
// bytes, stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF, 0xFE and 0xFF,
// and the second byte just outside its range after E0, ED, F0 and F4.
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
        {"overlong \"1\"", "\xF0\x80\x80\xB1"}, {"E0 and 9F", "\xE0\x9F\xBF"},
        {"surrogate", "\xED\xA0\x80"},         {"ED and BF", "\xED\xBF\xBF"},
        {"F0 and 8F", "\xF0\x8F\xBF\xBF"},     {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"U+13FFFF", "\xF4\xBF\xBF\xBF"},      {"0xF5", "\xF5\x80\x80\x80"},
        {"0xFE", "\xFE"},                       {"0xFF", "\xFF"},
        {"three-byte form cut short", "\xE2\x82"}, {"four-byte form cut short", "\xF0\x9F\x98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sent(c.sent);
        EXPECT_EQ(keysOf(sent + "e"), "e") << "sent together";
        EXPECT_EQ(keysOf({c.sent, "e"}), "e") << "sent apart";
        EXPECT_EQ(keysOf(sent + "\r"), "^13") << "Enter after it";
        EXPECT_EQ(keysOf(sent + "\xC3\xA4"), "^132") << "a character after it";
        EXPECT_EQ(keysOf(sent + "\x1b[A"), "<48>") << "a key sequence after it";
    }
}

// The first and last characters of each range still arrive where code page 850 has them,
// and give no key where it has not, without taking the key after them.
TEST(TerminalKeys, Utf8AtTheEdgesOfItsRangesIsTakenWhole) {
    struct Case {
        std::string_view sent;
        std::string keys;
    };
    const Case cases[] = {
        {"\xC2\xA0" "1", "^2551"},          // U+00A0, the first after C2
        {"\xC3\xBF" "1", "^1521"},          // ÿ, the last after C3
        {"\xE0\xA0\x80" "1", "1"},          // U+0800, the first after E0
        {"\xED\x9F\xBF" "1", "1"},          // U+D7FF, the last before the surrogates
        {"\xEE\x80\x80" "1", "1"},          // U+E000, the first after them
        {"\xE2\x95\x91" "1", "^1861"},      // ║, a box character
        {"\xF0\x90\x80\x80" "1", "1"},      // U+10000, the first after F0
        {"\xF4\x8F\xBF\xBF" "1", "1"},      // U+10FFFF, the last of all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysOf(c.sent), c.keys) << "at once";
        std::vector<std::string_view> pieces;
        for (std::size_t i = 0; i < c.sent.size(); ++i) pieces.push_back(c.sent.substr(i, 1));
        EXPECT_EQ(keysOf(pieces), c.keys) << "a byte at a time, the delay passing after each";
    }
}

TEST(TerminalKeys, WhatThePcHadNoKeyForIsNotDelivered) {
    const std::string_view sent[] = {
        std::string_view("\0", 1),  // Ctrl+Space would read as the start of a key without a character
        "\x1b[25~",                 // F13
        "\x1b[26~",                 // F14
        "\x1b[1;17A",              // a modifier parameter beyond any key's
    };
    for (std::string_view s : sent) EXPECT_EQ(keysOf(s), "") << s.substr(1);
}

TEST(TerminalEscape, AnEscapeIsAKeyOfItsOwnUnlessALetterOrDigitFollowsAtOnce) {
    struct Case {
        const char* what;
        std::vector<std::string_view> sent;
        std::string keys;
    };
    const Case cases[] = {
        {"Escape", {"\x1b"}, "^27"},
        {"Escape, then a key", {"\x1b", "x"}, "^27x"},
        {"Escape, then a sequence", {"\x1b", "\x1b[A"}, "^27<48>"},
        {"Alt+x", {"\x1bx"}, "<2D>"},
        {"Alt+Shift+x", {"\x1bX"}, "<2D>"},
        {"Alt+q", {"\x1bq"}, "<10>"},
        {"Alt+m", {"\x1bm"}, "<32>"},
        {"Alt+1", {"\x1b" "1"}, "<78>"},
        {"Alt+Shift+o", {"\x1bO"}, "<18>"},
        {"Alt+Shift+p", {"\x1bP"}, "<19>"},
        {"Alt+Shift+x, then a", {"\x1bX", "a"}, "<2D>a"},
        {"Escape twice", {"\x1b\x1b"}, "^27^27"},
        {"Escape, Up", {"\x1b\x1b[A"}, "^27<48>"},
        {"Escape, ä", {"\x1b\xC3\xA4"}, "^27^132"},
        {"Escape, minus", {"\x1b-x"}, "^27-x"},
        {"Escape, Enter", {"\x1b\r"}, "^27^13"},
        {"Escape, ], then a", {"\x1b]", "a"}, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << c.what;
}

// The sequences of the xterm kind: the key and its Shift, Ctrl and Alt (Shift with a cursor
// or editing key is the plain key), and the Linux console's F1 to F5.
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
        {"\x1b[1;16A", "<98>"},  {"\x1b[1;16D", "<9B>"},  {"\x1b[3;16~", "<A3>"},  // all four held
        {"\x1bOq", "1"},          {"\x1bOp", "0"},          {"\x1bOM", "^13"},     {"\x1bOk", "+"},
        {"\x1b[[A", "<3B>"},     {"\x1b[[B", "<3C>"},     {"\x1b[[E", "<3F>"},   // the Linux console
    };
    for (const Case& c : cases) {
        const std::string sent(c.sent);
        EXPECT_EQ(keysOf(sent + "a"), c.keys + "a") << sent.substr(1);
        EXPECT_EQ(keysOf({c.sent, "a"}), c.keys + "a") << sent.substr(1) << ", then a later";
    }
}

// The keypad in its application mode, which the host sets: each key as the character on it,
// so that its digits play the moves of the digits of the top row.
TEST(TerminalEscape, TheKeypadsKeysAreTheCharactersOnThem) {
    struct Case {
        char final;
        std::string keys;
    };
    const Case cases[] = {
        {'p', "0"}, {'q', "1"}, {'r', "2"}, {'s', "3"}, {'t', "4"}, {'u', "5"}, {'v', "6"},
        {'w', "7"}, {'x', "8"}, {'y', "9"}, {'n', "."}, {'j', "*"}, {'k', "+"}, {'m', "-"},
        {'o', "/"}, {'M', "^13"},
    };
    for (const Case& c : cases) {
        const std::string sent = std::string("\x1bO") + c.final;
        EXPECT_EQ(keysOf(sent + "a"), c.keys + "a") << "SS3 " << c.final;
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
        {"cursor position reply, small column", "\x1b[12;5R"},
        {"unknown numbered key", "\x1b[99~"},      {"intermediate byte", "\x1b[2 q"},
        {"OSC ended by BEL", "\x1b]0;123\x07"},    {"OSC ended by ST", "\x1b]2;45\x1b\\"},
        {"OSC with UTF-8", "\x1b]2;\xC3\xA4" "7\x07"}, {"DCS", "\x1bP1$r3\x1b\\"},
        {"APC", "\x1b_56\x1b\\"},                {"PM", "\x1b^78\x1b\\"},
        {"SOS", "\x1bX90\x1b\\"},                {"unknown SS3", "\x1bOz"},
        {"Linux console, unknown", "\x1b[[Z"},
    };
    for (const Case& c : cases) {
        const std::string sent(c.sent);
        EXPECT_EQ(keysOf(sent + "a"), "a") << c.what;
        EXPECT_EQ(keysOf({c.sent, "a"}), "a") << c.what << ", then a later";
    }
}

// A string begins as terminals begin theirs, with a parameter or intermediate byte (replies
// such as DCS ">|name", "1+r...", OSC "10;rgb:..."). Escape and "P", "X" or "]" followed at
// once by anything else, as after a stall on a slow link, is Alt with that key (none for
// "]"), and what follows is typed.
TEST(TerminalEscape, AStringIntroducerBeforeTypingIsAnAltKey) {
    struct Case {
        const char* what;
        std::vector<std::string_view> sent;
        std::string keys;
    };
    const Case cases[] = {
        {"Alt+P, then abc at once and d later", {"\x1bPabc", "d"}, "<19>abcd"},
        {"Alt+X, then abc", {"\x1bXabc"}, "<2D>abc"},
        {"Alt+], then abc", {"\x1b]abc"}, "abc"},
        {"Escape, ^, then abc", {"\x1b^abc"}, "abc"},
        {"Escape, _, then abc", {"\x1b_abc"}, "abc"},
        {"Alt+P, then Enter", {"\x1bP\r"}, "<19>^13"},
        {"Alt+P, then ä", {"\x1bP\xC3\xA4"}, "<19>^132"},
        {"Alt+P, then Up", {"\x1bP\x1b[A"}, "<19><48>"},
        {"Alt+X, then Escape", {"\x1bX\x1b"}, "<2D>^27"},
        {"DCS reply of the terminal's version", {"\x1bP>|term 1.2\x1b\\" "a"}, "a"},
        {"DCS reply of the terminal's unit id", {"\x1bP!|00000000\x1b\\" "a"}, "a"},
        {"DCS reply of a capability", {"\x1bP1+r636f=38\x1b\\" "a"}, "a"},
        {"OSC reply of a colour", {"\x1b]11;rgb:0000/0000/0000\x07" "a"}, "a"},
        {"OSC reply of the clipboard", {"\x1b]52;c;MTIzNA==\x1b\\" "a"}, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << c.what;
}

// The C1 controls CSI and SS3 begin their sequences as Escape and "[" or "O" do, as a byte
// of their own or as their UTF-8 character; as a character the string introducers begin
// their strings, and ST ends one.
TEST(TerminalEscape, C1ControlsBeginTheirSequencesAndStrings) {
    struct Case {
        const char* what;
        std::vector<std::string_view> sent;
        std::string keys;
    };
    const Case cases[] = {
        {"CSI byte, Ctrl+Up", {"\x9b" "1;5Aa"}, "<8D>a"},
        {"CSI character, Ctrl+Up", {"\xC2\x9b" "1;5Aa"}, "<8D>a"},
        {"CSI byte, Up", {"\x9b" "Aa"}, "<48>a"},
        {"CSI byte, SGR mouse report", {"\x9b<0;10;10Ma"}, "a"},
        {"CSI character, SGR mouse report", {"\xC2\x9b<0;10;10Ma"}, "a"},
        {"CSI byte alone", {"\x9b", "1a"}, "1a"},
        {"CSI character cut short", {"\xC2\x9b" "1;5", "Da"}, "Da"},
        {"SS3 byte, keypad 1", {"\x8fqa"}, "1a"},
        {"SS3 character, F1", {"\xC2\x8fPa"}, "<3B>a"},
        {"OSC character to BEL", {"\xC2\x9d" "0;12\x07" "a"}, "a"},
        {"DCS character to ST character", {"\xC2\x90" "1$r3\xC2\x9c" "a"}, "a"},
        {"OSC to ST in one byte", {"\x1b]0;12\x9c" "a"}, "a"},
        {"OSC to ST character", {"\x1b]0;12\xC2\x9c" "a"}, "a"},
        {"OSC with a character whose last byte is 0x9C", {"\x1b]0;\xC4\x9c" "7\x07" "a"}, "a"},
        {"Û, whose last byte is 0x9B", {"\xC3\x9b" "1"}, "^2341"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << c.what;
}

// The delay passed inside a sequence or a string: it is dropped as far as it came, and what
// comes after is read as keys again; a byte that is no part of it breaks it off and is read.
TEST(TerminalEscape, SequencesCutShortAreDroppedAsFarAsTheyCame) {
    struct Case {
        const char* what;
        std::vector<std::string_view> sent;
        std::string keys;
    };
    const Case cases[] = {
        {"CSI cut short", {"\x1b[1;", "a"}, "a"},
        {"CSI alone", {"\x1b[", "a"}, "a"},
        {"OSC cut short", {"\x1b]0;12", "a"}, "a"},
        {"X10 mouse report cut short", {"\x1b[M ", "a"}, "a"},
        {"SS3 cut short", {"\x1bO5", "a"}, "a"},
        {"CSI broken off by a control character", {"\x1b[1\r"}, "^13"},
        {"CSI broken off by an Escape", {"\x1b[1\x1bx"}, "<2D>"},
        {"CSI broken off by a sequence", {"\x1b[\x1b[A"}, "<48>"},
        {"OSC ended by an Escape and a key", {"\x1b]0;1\x1bx"}, "<2D>"},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.sent), c.keys) << c.what;
}

// What arrives over a slow link, a byte at a time: each byte within the delay of the one
// before finishes what has begun, as if it had come in one piece; a character waits for its
// next byte however long it takes.
TEST(TerminalEscape, SequencesInPiecesAreFinishedFromTheBytesThatFollow) {
    struct Case {
        const char* what;
        std::string_view sent;
        std::string keys;
    };
    const Case cases[] = {
        {"ä", "\xC3\xA4", "^132"},
        {"OSC", "\x1b]0;XY\x07", ""},
        {"X10 mouse report", "\x1b[M !!", ""},
        {"SGR mouse report", "\x1b[<0;10;10M", ""},
        {"Ctrl+Up", "\x1b[1;5A", "<8D>"},
        {"F1 of the Linux console", "\x1b[[A", "<3B>"},
        {"keypad 4", "\x1bOt", "4"},
        {"DCS ended by ST", "\x1bP1$r\x1b\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalKeyDecoder decoder;
        std::string keys;
        for (char byte : c.sent) appendKeys(keys, decoder.feed(static_cast<std::uint8_t>(byte)));
        EXPECT_FALSE(decoder.waitsForDelay()) << "complete";
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(keysOf(decoder, {"a"}), "a") << "the next key";
    }
    // A character's next byte decides, however late it comes.
    EXPECT_EQ(keysOf({"\xC3", "\xA4", "a"}), "^132a");
    EXPECT_EQ(keysOf({"\xF0\x9F", "\x98", "\x80" "a"}), "a");
}

// The host resets the decoder where what came before must not reach the game (the end of the
// computer's pause): what follows the reset is read from the ground up, the rest of a
// character or a sequence begun before it included.
TEST(TerminalEscape, AResetForgetsWhatHasBegunACharacterToo) {
    struct Case {
        const char* what;
        std::string_view before, after;
        std::string keys;
    };
    const Case cases[] = {
        {"ä cut after its first byte", "\xC3", "\xA4" "a", "a"},
        {"€ cut after its second byte", "\xE2\x82", "\xAC" "a", "a"},
        {"😀 cut after its first byte", "\xF0", "\x9F\x98\x80" "a", "a"},
        {"a character begun, then another whole", "\xC3", "\xC3\xB6", "^148"},
        {"Ctrl+Left cut", "\x1b[1;5", "Da", "Da"},
        {"an Escape", "\x1b", "a", "a"},
        {"an OSC string", "\x1b]0;1", "2a", "2a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalKeyDecoder decoder;
        std::string keys;
        for (char byte : c.before) appendKeys(keys, decoder.feed(static_cast<std::uint8_t>(byte)));
        decoder.reset();
        EXPECT_FALSE(decoder.waitsForDelay());
        EXPECT_EQ(keys + keysOf(decoder, {c.after}), c.keys);
    }
}

// The decoder tells the host when to wait with the delay's timeout: inside an escape sequence
// or a string, not inside a character (which waits for its next byte) nor between keys.
TEST(TerminalEscape, TheDecoderSaysWhenTheEscapeDelayCounts) {
    struct Case {
        std::string_view sent;
        bool waits;
    };
    const Case cases[] = {
        {"", false},           {"a", false},       {"\xC3", false},       {"\x1b", true},
        {"\x1b[", true},       {"\x1b[1;5", true}, {"\x1b[1;5A", false},  {"\x1bO", true},
        {"\x1b]0;x", true},    {"\x1b]0;x\x1b", true}, {"\x1b]0;x\x07", false}, {"\x1b[M", true},
        {"\x1b[M !!", false},  {"\x1b[[", true},   {"\x1bx", false},    {"\x9b", true},
        {"\xC2\x9b", true},     {"\xC2\x9d", true}, {"\x9d", false},
    };
    for (const Case& c : cases) {
        TerminalKeyDecoder decoder;
        for (char byte : c.sent) decoder.feed(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(decoder.waitsForDelay(), c.waits) << std::string(c.sent).substr(c.sent.empty() ? 0 : 1);
    }
}

// The key strings of the terminal's own type name what the common sequences leave without a
// key (rxvt's Shift+Left, the Linux console's Shift+Tab), never what they name already (the
// keypad's digits, which some types call the keypad's corner keys).
TEST(TerminalEscape, TheTerminalTypesOwnStringsFillInForTheCommonSequences) {
    TerminalKeyDecoder decoder({
        {"\x1b[d", {scanCode(SpecialKey::Left), true}},
        {"\x1b\t", {0x0F, true}},
        {"\x1bOq", {scanCode(SpecialKey::End), true}},
        {"\x1b[M", {scanCode(SpecialKey::F1), true}},
        {"\x1b[7$", {scanCode(SpecialKey::Home), true}},  // ends before a final byte
    });
    EXPECT_EQ(keysOf(decoder, {"\x1b[da"}), "<4B>a");
    EXPECT_EQ(keysOf(decoder, {"\x1b\ta"}), "<0F>a");
    EXPECT_EQ(keysOf(decoder, {"\x1bOqa"}), "1a");
    EXPECT_EQ(keysOf(decoder, {"\x1b[Ma"}), "<3B>a");  // no mouse report on such a terminal
    EXPECT_EQ(keysOf(decoder, {"\x1b[7$a"}), "<47>a");
    EXPECT_EQ(keysOf(decoder, {"\x1b[A\x1b[ea"}), "<48>a");
}

}  // namespace
