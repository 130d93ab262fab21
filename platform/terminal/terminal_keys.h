// The terminal's bytes as the keys of the PC keyboard: one decoder that takes the bytes one
// at a time as they are read, however the reads cut them, and keeps the state of a sequence
// that has begun until its next byte (or the end of the escape delay) decides it. Pure: the
// host reads and keeps the time.
//
// - UTF-8 with the standard's ranges (platform/utf8.h): a character waits for its next byte
//   without a time limit; a byte that cannot go on with it drops the character and is read
//   anew. Characters that code page 850 lacks, and bytes that are no UTF-8, give no key.
// - Escape: a key of its own when nothing follows within the escape delay; Alt with a letter
//   or digit when that follows.
// - Escape sequences (CSI and SS3) with xterm's modifiers, and the Linux console's F1 to F5:
//   the key they name. Mouse reports (X10 and SGR), the terminal's replies, and the OSC, DCS,
//   APC, PM and SOS strings up to BEL or ST are dropped whole. Each goes on as long as its
//   bytes keep coming within the escape delay; one cut short is dropped as far as it came.
//   A string begins only with the bytes that terminals begin theirs with (space to "?"); any
//   other byte after its introducer makes the introducer an Alt key and is read anew.
// - The C1 controls CSI and SS3 as one byte or as their UTF-8 character, and the string
//   introducers as their character: as Escape and their 7-bit form.
// - The key strings of the terminal's own type, for what those sequences leave without a key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/terminal/terminal_sequences.h"
#include "platform/utf8.h"

// A key string of the terminal's type (from terminfo) and the key it stands for.
struct OwnKeyString {
    std::string bytes;
    KeyPress key;
};

// The keys that one byte, or the end of the delay, gave: none, one, or two (a byte that ends
// an Escape without belonging to it gives the Escape and then its own key).
struct DecodedKeys {
    std::array<KeyPress, 2> keys{};
    std::size_t count = 0;
    void add(KeyPress key) {
        if (count < keys.size()) keys[count++] = key;
    }
    const KeyPress* begin() const { return keys.data(); }
    const KeyPress* end() const { return keys.data() + count; }
};

class TerminalKeyDecoder {
public:
    TerminalKeyDecoder() = default;
    explicit TerminalKeyDecoder(std::vector<OwnKeyString> ownKeys) : ownKeys_(std::move(ownKeys)) {}

    DecodedKeys feed(std::uint8_t byte);
    // The escape delay passed with no byte since the last one: an Escape alone is the Escape
    // key (Escape and "O", "P" or "X" alone are Alt with that letter), a sequence or string
    // cut short is dropped as far as it came.
    DecodedKeys expire();
    // True inside an escape sequence or a string: the next byte is waited for no longer than
    // the escape delay, and then expire() is called.
    bool waitsForDelay() const { return state_ != State::Ground && state_ != State::Utf8; }
    // Forgets whatever has begun, a character too.
    void reset();

private:
    enum class State : std::uint8_t {
        Ground,        // between keys
        Utf8,          // inside a character
        Escape,        // after an Escape
        Introduced,    // after Escape and "O" (SS3) or a string's first byte: alone, an Alt key
        Csi,           // after Escape and "["
        LinuxFunction, // after Escape, "[" and "["
        Ss3,           // inside an SS3 sequence
        Mouse,         // the three bytes of an X10 mouse report
        String,        // inside a string, up to BEL or ST
        StringEscape,  // an Escape inside a string: ST when "\" follows
    };

    void step(std::uint8_t byte, DecodedKeys& out);
    void ground(std::uint8_t byte, DecodedKeys& out);
    void character(char32_t character, DecodedKeys& out);
    void utf8(std::uint8_t byte, DecodedKeys& out);
    void afterEscape(std::uint8_t byte, DecodedKeys& out);
    void introduced(std::uint8_t byte, DecodedKeys& out);
    void csi(std::uint8_t byte, DecodedKeys& out);
    void linuxFunction(std::uint8_t byte, DecodedKeys& out);
    void ss3(std::uint8_t byte, DecodedKeys& out);
    void string(std::uint8_t byte, DecodedKeys& out);
    void stringEscape(std::uint8_t byte, DecodedKeys& out);
    void beginEscape();
    bool beginC1(char32_t control);
    bool beginRawC1(std::uint8_t byte);
    void end(std::optional<KeyPress> key, DecodedKeys& out);
    void endAtOwnKey(DecodedKeys& out);
    void endBrokenOff(std::uint8_t byte, DecodedKeys& out);
    std::optional<KeyPress> introducerKey() const;
    std::optional<KeyPress> ownKey() const;
    std::optional<KeyPress> ownKey(std::size_t length) const;

    std::vector<OwnKeyString> ownKeys_;
    State state_ = State::Ground;
    Utf8Decoder utf8_;
    ControlSequence sequence_;
    std::uint8_t introducer_ = 0;
    int mouseBytesLeft_ = 0;
    // The bytes of the escape sequence so far, to look up among the terminal's own strings;
    // a sequence longer than this is none of them.
    std::array<char, 16> seen_{};
    std::size_t seenLength_ = 0;
};
