// Putting a character together from the terminal's bytes as they are read.
#include "platform/terminal/terminal_utf8.h"

#include "platform/utf8.h"

Utf8Outcome decodeUtf8(std::uint8_t lead, const ReadFollowing& readFollowing) {
    const std::optional<Utf8Lead> start = utf8Lead(lead);
    if (!start) return {};
    char32_t character = start->bits;
    for (int k = 0; k < start->continuations; ++k) {
        std::optional<TerminalInput> next = readFollowing();
        if (!next) return {};
        const bool isByte = !next->isKeyCode && next->value <= 0xFF;
        if (!isByte || !utf8Continues(*start, k, static_cast<std::uint8_t>(next->value))) return {std::nullopt, next};
        character = (character << 6) | (next->value & 0x3F);
    }
    return {character, std::nullopt};
}
