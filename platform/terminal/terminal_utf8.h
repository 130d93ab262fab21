// Putting the terminal's UTF-8 bytes together into characters, one byte at a time as ncurses
// reads them, so that a byte that is no part of a character costs nothing but itself. Pure.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/terminal/terminal_input_kinds.h"

// The character that starts with `lead` (a byte 0x80 to 0xFF) and goes on with what
// `readFollowing` has already there. A byte that cannot start a character (a continuation
// byte, 0xC0, 0xC1, 0xF5 to 0xFF) or a sequence that is broken off, overlong, a surrogate or
// beyond U+10FFFF gives no character; the input that broke it off is handed back as
// `leftOver`, to be read as the start of what comes next.
struct Utf8Outcome {
    std::optional<char32_t> character;
    std::optional<TerminalInput> leftOver;
};
Utf8Outcome decodeUtf8(std::uint8_t lead, const ReadFollowing& readFollowing);
