// Putting a character together from the terminal's bytes as they are read.
#include "platform/terminal/terminal_utf8.h"

#include "platform/utf8.h"

// Feeds the lead and then each following input to one decoder until a character is complete or
// broken off: 0xC3, then 0xA9, gives U+00E9.
Utf8Outcome decodeUtf8(std::uint8_t lead, const ReadFollowing& readFollowing) {
    Utf8Decoder decoder;
    char32_t character = 0;
    if (feedUtf8(decoder, lead, character) != Utf8Step::Pending) return {};
    for (;;) {
        std::optional<TerminalInput> next = readFollowing();
        if (!next) return {};
        // Key codes and larger values count as a break, since the cast could turn them into a
        // valid continuation byte.
        const bool isByte = !next->isKeyCode && next->value <= 0xFF;
        const Utf8Step step = isByte ? feedUtf8(decoder, static_cast<std::uint8_t>(next->value), character)
                                     : Utf8Step::Broken;
        if (step == Utf8Step::Character) return {character, std::nullopt};
        if (step == Utf8Step::Broken) return {std::nullopt, next};
    }
}
