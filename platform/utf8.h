// UTF-8 as the Unicode standard allows it, for the hosts that read typed text: which bytes
// start a character, and which may follow them. Overlong forms, surrogates and anything
// beyond U+10FFFF have no place in it. Pure.
#pragma once

#include <cstdint>
#include <optional>

// A lead byte of a character of two to four bytes.
struct Utf8Lead {
    int continuations;
    std::uint8_t secondLow, secondHigh;  // the first continuation byte's range
    char32_t bits;                       // the character's bits that the lead byte holds
};

// What `byte` starts, or nothing when it starts no character of more than one byte: an
// ASCII byte, a continuation byte, 0xC0, 0xC1, or 0xF5 to 0xFF.
std::optional<Utf8Lead> utf8Lead(std::uint8_t byte);

// Whether `byte` may be continuation byte number `index` (0 for the first) after `lead`.
bool utf8Continues(const Utf8Lead& lead, int index, std::uint8_t byte);
