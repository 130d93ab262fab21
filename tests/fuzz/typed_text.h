// What the hosts' text translations must give back: the printable code page 850 characters
// among any bytes, as the UTF-8 text that types them and the bytes that text must become.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "platform/utf8.h"

inline bool printableCp850(std::uint8_t byte) { return byte >= 0x20 && byte != 0x7F; }

struct TypedText {
    std::string utf8;
    std::string expected;  // code page 850 bytes
};

// At most 64 characters: the key queue keeps 64 keys.
inline TypedText typedTextOf(const std::string& cp850Bytes) {
    TypedText text;
    for (char ch : cp850Bytes) {
        const auto byte = static_cast<std::uint8_t>(ch);
        if (!printableCp850(byte) || text.expected.size() == 64) continue;
        appendUtf8(text.utf8, cp850::TO_UNICODE[byte]);
        text.expected += ch;
    }
    return text;
}
