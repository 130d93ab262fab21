// Unit tests of the PC key codes: the scan codes of the keys without a character, of Alt
// with a letter or digit, and the control codes of Ctrl with a letter.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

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
    static_assert(std::size(cases) == static_cast<std::size_t>(SpecialKey::Right) + 1, "every key");
    for (const Case& c : cases)
        EXPECT_EQ(int{scanCode(c.key)}, int{c.code}) << "key " << static_cast<int>(c.key);
}

TEST(Keys, AltWithALetterGivesThatLetterKeysScanCodeInEitherCase) {
    struct Case {
        char letter;
        std::uint8_t code;
    };
    const Case cases[] = {
        {'q', 0x10}, {'w', 0x11}, {'e', 0x12}, {'r', 0x13}, {'t', 0x14}, {'y', 0x15}, {'u', 0x16},
        {'i', 0x17}, {'o', 0x18}, {'p', 0x19}, {'a', 0x1E}, {'s', 0x1F}, {'d', 0x20}, {'f', 0x21},
        {'g', 0x22}, {'h', 0x23}, {'j', 0x24}, {'k', 0x25}, {'l', 0x26}, {'z', 0x2C}, {'x', 0x2D},
        {'c', 0x2E}, {'v', 0x2F}, {'b', 0x30}, {'n', 0x31}, {'m', 0x32},
    };
    static_assert(std::size(cases) == 26);
    for (const Case& c : cases) {
        const char upper = static_cast<char>(c.letter - 'a' + 'A');
        EXPECT_EQ(altScanCode(c.letter), std::optional<std::uint8_t>(c.code)) << c.letter;
        EXPECT_EQ(altScanCode(upper), std::optional<std::uint8_t>(c.code)) << upper;
    }
}

// The PC gave Alt with the digits of the top row codes of their own, 1 to 9 and then 0.
TEST(Keys, AltWithADigitGivesTheTopRowsAltCode) {
    const char digits[] = "1234567890";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(altScanCode(digits[i]), std::optional<std::uint8_t>(0x78 + i)) << digits[i];
}

TEST(Keys, OnlyLettersAndDigitsHaveAltScanCodes) {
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
    const Case cases[] = {{'a', 1}, {'A', 1}, {'h', 8}, {'M', 13}, {'z', 26}, {'Z', 26}};
    for (const Case& c : cases) EXPECT_EQ(controlCode(c.letter), std::optional<std::uint8_t>(c.code)) << c.letter;

    for (int code = 0; code < 256; ++code) {
        const char ch = static_cast<char>(code);
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        EXPECT_EQ(controlCode(ch).has_value(), letter) << "byte " << code;
    }
}

}  // namespace
