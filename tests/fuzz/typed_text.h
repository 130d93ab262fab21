// What the hosts' text translations must give back: the printable code page 850 characters
// among any bytes, typed as UTF-8, come back as exactly those bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/key_queue.h"
#include "platform/utf8.h"
#include "tests/fuzz/fuzz_check.h"

inline bool printableCp850(std::uint8_t byte) { return byte >= 0x20 && byte != 0x7F; }

// `translate(utf8, keys)` is a host's translation of typed text. At most 64 characters are
// typed: the key queue keeps 64 keys.
template <class Translate>
void checkTypedTextComesBack(const std::string& cp850Bytes, Translate translate) {
    std::string utf8, expected;
    for (char ch : cp850Bytes) {
        const auto byte = static_cast<std::uint8_t>(ch);
        if (!printableCp850(byte) || expected.size() == 64) continue;
        appendUtf8(utf8, cp850::TO_UNICODE[byte]);
        expected += ch;
    }
    KeyQueue keys;
    translate(std::string_view(utf8), keys);
    std::string got;
    while (auto key = keys.pop()) got += static_cast<char>(key->code);
    FUZZ_CHECK(got == expected, "well-formed text did not come back as its code page 850 bytes");
}
