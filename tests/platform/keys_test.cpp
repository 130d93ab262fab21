// Unit tests of the PC key codes: the scan codes of the keys without a character, of Alt
// with a letter or digit, and the control codes of Ctrl with a letter.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

// Holds the key code functions against tables of expected codes, and sweeps all 256 byte values to
// show which characters have no code. Special keys give a plain byte, while letters, digits and
// Tab give an optional that is empty when the combination has no code. The tests share no state
// and can run in any order.
TEST(Keys, EveryKeyWithoutACharacterHasThePcScanCode) {
    struct Case {
        SpecialKey key;
        std::uint8_t code;
    };
    const Case cases[] = {
        {SpecialKey::F1, 0x3B},      {SpecialKey::F2, 0x3C},      {SpecialKey::F3, 0x3D},
        {SpecialKey::F4, 0x3E},      {SpecialKey::F5, 0x3F},      {SpecialKey::F6, 0x40},
        {SpecialKey::F7, 0x41},      {SpecialKey::F8, 0x42},      {SpecialKey::F9, 0x43},
        {SpecialKey::F10, 0x44},     {SpecialKey::F11, 0x85},     {SpecialKey::F12, 0x86},
        {SpecialKey::Insert, 0x52},  {SpecialKey::Delete, 0x53},  {SpecialKey::Home, 0x47},
        {SpecialKey::End, 0x4F},     {SpecialKey::PageUp, 0x49},  {SpecialKey::PageDown, 0x51},
        {SpecialKey::Up, 0x48},      {SpecialKey::Down, 0x50},    {SpecialKey::Left, 0x4B},
        {SpecialKey::Right, 0x4D},
    };
    // Relies on the enumerators counting up from 0 with Right as the last: 21 + 1 makes 22 rows.
    // It checks the number of rows only, so a key listed twice in place of another would still
    // compile.
    static_assert(std::size(cases) == static_cast<std::size_t>(SpecialKey::Right) + 1, "every key");
    // The codes are widened to int so that a failure prints numbers; a std::uint8_t would print as
    // a character.
    for (const Case& c : cases)
        EXPECT_EQ(int{scanCode(c.key)}, int{c.code}) << "key " << static_cast<int>(c.key);
}

TEST(Keys, AltWithALetterGivesThatLetterKeysScanCodeInEitherCase) {
    struct Case {
        char letter;
        std::uint8_t code;
    };
    // Listed in keyboard order, since the codes follow the position of the key and not the
    // alphabet: they run on within a row, as from q at 0x10 to p at 0x19, and jump between rows.
    const Case cases[] = {
        {'q', 0x10}, {'w', 0x11}, {'e', 0x12}, {'r', 0x13}, {'t', 0x14}, {'y', 0x15}, {'u', 0x16},
        {'i', 0x17}, {'o', 0x18}, {'p', 0x19}, {'a', 0x1E}, {'s', 0x1F}, {'d', 0x20}, {'f', 0x21},
        {'g', 0x22}, {'h', 0x23}, {'j', 0x24}, {'k', 0x25}, {'l', 0x26}, {'z', 0x2C}, {'x', 0x2D},
        {'c', 0x2E}, {'v', 0x2F}, {'b', 0x30}, {'n', 0x31}, {'m', 0x32},
    };
    static_assert(std::size(cases) == 26);
    for (const Case& c : cases) {
        // Shifts the letter by its distance from 'a', so 'q' becomes 'Q'; both cases must give the
        // same code.
        const char upper = static_cast<char>(c.letter - 'a' + 'A');
        EXPECT_EQ(altScanCode(c.letter), std::optional<std::uint8_t>(c.code)) << c.letter;
        EXPECT_EQ(altScanCode(upper), std::optional<std::uint8_t>(c.code)) << upper;
    }
}

// The PC gave Alt with the digits of the top row codes of their own, 1 to 9 and then 0.
TEST(Keys, AltWithADigitGivesTheTopRowsAltCode) {
    const char digits[] = "1234567890";
    // The index is the position on the top row, not the digit's value: '1' gives 0x78, '9' gives
    // 0x80 and '0', at index 9, gives 0x81. The bound of 10 leaves out the terminating zero.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(altScanCode(digits[i]), std::optional<std::uint8_t>(0x78 + i)) << digits[i];
}

TEST(Keys, OnlyLettersAndDigitsHaveAltScanCodes) {
    // The counter is an int because an 8-bit one would wrap at 255 and never end the loop. Where
    // char is signed, bytes from 128 up arrive as negative values and must still give no code.
    for (int code = 0; code < 256; ++code) {
        const char ch = static_cast<char>(code);
        const bool letterOrDigit =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        EXPECT_EQ(altScanCode(ch).has_value(), letterOrDigit) << "byte " << code;
    }
}

TEST(Keys, CtrlWithALetterGivesItsControlCodeInEitherCase) {
    struct Case {
        char letter;
        std::uint8_t code;
    };
    // The code is the letter's place in the alphabet: h is 8, M is 13, z is 26.
    const Case cases[] = {{'a', 1}, {'A', 1}, {'h', 8}, {'M', 13}, {'z', 26}, {'Z', 26}};
    for (const Case& c : cases) EXPECT_EQ(controlCode(c.letter), std::optional<std::uint8_t>(c.code)) << c.letter;

    // Digits must come out empty here, although they do have Alt codes.
    for (int code = 0; code < 256; ++code) {
        const char ch = static_cast<char>(code);
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        EXPECT_EQ(controlCode(ch).has_value(), letter) << "byte " << code;
    }
}

// The enhanced keyboard's codes of the keys without a character held with Shift, Ctrl or Alt,
// from its table; Shift with a cursor or editing key gives the plain key's code.
TEST(Keys, ModifiedKeysWithoutACharacterHaveTheEnhancedKeyboardsCodes) {
    struct Case {
        SpecialKey key;
        // The expected code with that one modifier held alone.
        std::uint8_t shift, control, alt;
    };
    const Case cases[] = {
        {SpecialKey::F1, 0x54, 0x5E, 0x68},     {SpecialKey::F2, 0x55, 0x5F, 0x69},
        {SpecialKey::F3, 0x56, 0x60, 0x6A},     {SpecialKey::F4, 0x57, 0x61, 0x6B},
        {SpecialKey::F5, 0x58, 0x62, 0x6C},     {SpecialKey::F6, 0x59, 0x63, 0x6D},
        {SpecialKey::F7, 0x5A, 0x64, 0x6E},     {SpecialKey::F8, 0x5B, 0x65, 0x6F},
        {SpecialKey::F9, 0x5C, 0x66, 0x70},     {SpecialKey::F10, 0x5D, 0x67, 0x71},
        {SpecialKey::F11, 0x87, 0x89, 0x8B},    {SpecialKey::F12, 0x88, 0x8A, 0x8C},
        {SpecialKey::Insert, 0x52, 0x92, 0xA2}, {SpecialKey::Delete, 0x53, 0x93, 0xA3},
        {SpecialKey::Home, 0x47, 0x77, 0x97},   {SpecialKey::End, 0x4F, 0x75, 0x9F},
        {SpecialKey::PageUp, 0x49, 0x84, 0x99}, {SpecialKey::PageDown, 0x51, 0x76, 0xA1},
        {SpecialKey::Up, 0x48, 0x8D, 0x98},     {SpecialKey::Down, 0x50, 0x91, 0xA0},
        {SpecialKey::Left, 0x4B, 0x73, 0x9B},   {SpecialKey::Right, 0x4D, 0x74, 0x9D},
    };
    static_assert(std::size(cases) == static_cast<std::size_t>(SpecialKey::Right) + 1, "every key");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // An empty set of modifiers must agree with the call that takes none.
        EXPECT_EQ(int{scanCode(c.key, {})}, int{scanCode(c.key)});
        // Modifiers not named in the braces stay false, so each of these calls holds exactly one.
        // For F1 the three codes are 0x54, 0x5E and 0x68.
        EXPECT_EQ(int{scanCode(c.key, {.shift = true})}, int{c.shift});
        EXPECT_EQ(int{scanCode(c.key, {.control = true})}, int{c.control});
        EXPECT_EQ(int{scanCode(c.key, {.alt = true})}, int{c.alt});
        // Held together, Alt counts before Ctrl and Ctrl before Shift.
        EXPECT_EQ(int{scanCode(c.key, {.shift = true, .control = true})}, int{c.control});
        // With all three held F1 must give 0x68, its Alt code.
        EXPECT_EQ(int{scanCode(c.key, {.shift = true, .control = true, .alt = true})}, int{c.alt});
    }
}

TEST(Keys, OnlyShiftTabHasAScanCodeOfItsOwn) {
    EXPECT_EQ(tabScanCode({.shift = true}), std::optional<std::uint8_t>(0x0F));
    EXPECT_EQ(tabScanCode({}), std::nullopt);
    EXPECT_EQ(tabScanCode({.control = true}), std::nullopt);
    // Adding Alt takes the code away again, so Shift being held is not enough by itself.
    EXPECT_EQ(tabScanCode({.shift = true, .alt = true}), std::nullopt);
}

}  // namespace
