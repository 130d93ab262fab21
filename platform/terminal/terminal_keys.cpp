// The key decoder's states, one step per byte.
#include "platform/terminal/terminal_keys.h"

#include <algorithm>
#include <string_view>

#include "platform/codepage.h"
#include "platform/keys.h"

namespace {

constexpr std::uint8_t BELL = 7;
constexpr char32_t C1_STRING_TERMINATOR = 0x9C;
constexpr KeyPress ESCAPE{ESCAPE_KEY, false};

// Escape and one of these starts a string that runs to BEL or ST: DCS, SOS, OSC, PM, APC.
constexpr std::string_view STRING_STARTS = "PX]^_";

// Characters a terminal sends for Enter and Backspace that the PC gave another code:
// Return as line feed, and Backspace as DEL.
struct ControlEntry {
    char32_t character;
    std::uint8_t code;
};
constexpr std::array<ControlEntry, 2> CONTROL_CHARACTERS = {{
    {'\n', ENTER_KEY},
    {0x7F, BACKSPACE_KEY},
}};

bool startsString(std::uint8_t byte) { return byte != 0 && STRING_STARTS.find(static_cast<char>(byte)) != std::string_view::npos; }

// The first byte of a string as terminals send them: a parameter or intermediate byte, as in
// the replies "1$r...", ">|...", "!|..." (DCS) and "10;rgb:...", "52;c;..." (OSC). After Escape
// and "P", "X" or "]", anything else (a letter, as after a stall on a slow link) was Alt with
// that key, and what follows is typing.
bool beginsString(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }

// The C1 controls are Escape and a byte from "@" to "_", in one byte (0x80 to 0x9F, from a
// terminal that sends 8-bit controls) or as that character in UTF-8.
constexpr char32_t C1_FIRST = 0x80;
constexpr char32_t C1_LAST = 0x9F;
constexpr char32_t C1_OFFSET = 0x40;

}  // namespace

DecodedKeys TerminalKeyDecoder::feed(std::uint8_t byte) {
    DecodedKeys out;
    step(byte, out);
    return out;
}

DecodedKeys TerminalKeyDecoder::expire() {
    DecodedKeys out;
    if (state_ == State::Escape) {
        out.add(ESCAPE);
    } else if (state_ == State::Introduced) {
        if (std::optional<KeyPress> key = introducerKey()) out.add(*key);
    }
    reset();
    return out;
}

void TerminalKeyDecoder::reset() {
    state_ = State::Ground;
    utf8_ = {};
}

void TerminalKeyDecoder::step(std::uint8_t byte, DecodedKeys& out) {
    if (waitsForDelay() && seenLength_ <= seen_.size()) {
        if (seenLength_ < seen_.size()) seen_[seenLength_] = static_cast<char>(byte);
        ++seenLength_;
    }
    switch (state_) {
        case State::Ground:
            if (!beginRawC1(byte)) ground(byte, out);
            break;
        case State::Utf8: utf8(byte, out); break;
        case State::Escape: afterEscape(byte, out); break;
        case State::Introduced: introduced(byte, out); break;
        case State::Csi: csi(byte, out); break;
        case State::LinuxFunction: linuxFunction(byte, out); break;
        case State::Ss3: ss3(byte, out); break;
        case State::Mouse:
            if (--mouseBytesLeft_ == 0) state_ = State::Ground;
            break;
        case State::String: string(byte, out); break;
        case State::StringEscape: stringEscape(byte, out); break;
    }
}

void TerminalKeyDecoder::ground(std::uint8_t byte, DecodedKeys& out) {
    if (byte == ESCAPE_KEY) {
        beginEscape();
        return;
    }
    char32_t ch = 0;
    switch (feedUtf8(utf8_, byte, ch)) {
        case Utf8Step::Character: character(ch, out); break;
        case Utf8Step::Pending: state_ = State::Utf8; break;
        case Utf8Step::Invalid:
        case Utf8Step::Broken: break;  // a byte that starts no character gives no key
    }
}

// Ctrl+Space (0) would read as the first half of a key without a character: it gives none.
void TerminalKeyDecoder::character(char32_t ch, DecodedKeys& out) {
    if (beginC1(ch)) return;
    for (const ControlEntry& entry : CONTROL_CHARACTERS)
        if (entry.character == ch) return out.add({entry.code, false});
    std::uint8_t byte = 0;
    if (ch != 0 && cp850::fromUnicode(ch, byte)) out.add({byte, false});
}

void TerminalKeyDecoder::utf8(std::uint8_t byte, DecodedKeys& out) {
    char32_t ch = 0;
    switch (feedUtf8(utf8_, byte, ch)) {
        case Utf8Step::Character:
            state_ = State::Ground;
            character(ch, out);
            break;
        case Utf8Step::Pending: break;
        case Utf8Step::Invalid:
        case Utf8Step::Broken:  // the character is dropped, the byte read anew
            state_ = State::Ground;
            ground(byte, out);
            break;
    }
}

void TerminalKeyDecoder::beginEscape() {
    state_ = State::Escape;
    seen_[0] = static_cast<char>(ESCAPE_KEY);
    seenLength_ = 1;
}

// A C1 control that introduces a sequence (CSI, SS3) or a string begins it as Escape and its
// second byte do, but at once: no key sends a C1 control, so there is no Alt key to tell from
// it. The others give no key.
// A C1 control in one byte (from a terminal that sends 8-bit controls) is also a byte of
// broken UTF-8: between keys, CSI and SS3 begin their sequences, which end at their final
// byte; a string, which would take everything up to BEL or ST, is not begun from it.
bool TerminalKeyDecoder::beginRawC1(std::uint8_t byte) {
    const auto second = static_cast<std::uint8_t>(byte - C1_OFFSET);
    return byte >= C1_FIRST && byte <= C1_LAST && (second == '[' || second == 'O') && beginC1(byte);
}

bool TerminalKeyDecoder::beginC1(char32_t control) {
    if (control < C1_FIRST || control > C1_LAST) return false;
    const auto second = static_cast<std::uint8_t>(control - C1_OFFSET);
    if (second != '[' && second != 'O' && !startsString(second)) return false;
    beginEscape();
    seen_[1] = static_cast<char>(second);
    seenLength_ = 2;
    sequence_ = {};
    state_ = second == '[' ? State::Csi : second == 'O' ? State::Ss3 : State::String;
    return true;
}

// Escape and a second byte at once: a sequence or a string begins, or Alt with a letter or
// digit; anything else was an Escape of its own, and the byte is read anew.
void TerminalKeyDecoder::afterEscape(std::uint8_t byte, DecodedKeys& out) {
    if (byte == '[') {
        state_ = State::Csi;
        sequence_ = {};
    } else if (byte == 'O' || startsString(byte)) {
        state_ = State::Introduced;
        introducer_ = byte;
    } else if (byte == ESCAPE_KEY) {
        out.add(ESCAPE);
        beginEscape();
    } else if (std::optional<KeyPress> key = altKeyOf(byte)) {
        end(key, out);
    } else if (std::optional<KeyPress> own = ownKey()) {
        end(own, out);
    } else {
        out.add(ESCAPE);
        endBrokenOff(byte, out);
    }
}

void TerminalKeyDecoder::introduced(std::uint8_t byte, DecodedKeys& out) {
    if (introducer_ == 'O') {
        state_ = State::Ss3;
        sequence_ = {};
        ss3(byte, out);
    } else if (beginsString(byte)) {
        state_ = State::String;
        string(byte, out);
    } else {
        if (std::optional<KeyPress> key = introducerKey()) out.add(*key);
        endBrokenOff(byte, out);
    }
}

// CSI M with nothing between is an X10 mouse report, whose three bytes that follow carry
// the button and the place as bytes of any value.
void TerminalKeyDecoder::csi(std::uint8_t byte, DecodedKeys& out) {
    const bool bare = !sequence_.hasParameterBytes && !sequence_.hasIntermediate;
    if (byte == '[' && bare) {
        state_ = State::LinuxFunction;
        return;
    }
    switch (addSequenceByte(sequence_, byte)) {
        case SequenceByte::Taken: endAtOwnKey(out); break;
        case SequenceByte::Final:
            if (byte == 'M' && bare && !ownKey()) {
                state_ = State::Mouse;
                mouseBytesLeft_ = 3;
                break;
            }
            end(keyOfControlSequence(sequence_, static_cast<char>(byte)), out);
            break;
        case SequenceByte::Other: endBrokenOff(byte, out); break;
    }
}

void TerminalKeyDecoder::linuxFunction(std::uint8_t byte, DecodedKeys& out) {
    ControlSequence none;
    if (addSequenceByte(none, byte) == SequenceByte::Final) {
        end(keyOfLinuxFunction(static_cast<char>(byte)), out);
    } else {
        endBrokenOff(byte, out);
    }
}

void TerminalKeyDecoder::ss3(std::uint8_t byte, DecodedKeys& out) {
    switch (addSequenceByte(sequence_, byte)) {
        case SequenceByte::Taken: endAtOwnKey(out); break;
        case SequenceByte::Final: end(keyOfSs3(sequence_, static_cast<char>(byte)), out); break;
        case SequenceByte::Other: endBrokenOff(byte, out); break;
    }
}

// The string's bytes are taken as UTF-8, so that the byte 0x9C inside a character (as in
// "Ĝ") is not taken for ST in one byte; ST as a character (U+009C) ends the string too.
void TerminalKeyDecoder::string(std::uint8_t byte, DecodedKeys&) {
    char32_t ch = 0;
    Utf8Step step = feedUtf8(utf8_, byte, ch);
    if (step == Utf8Step::Broken) step = feedUtf8(utf8_, byte, ch);
    if (step == Utf8Step::Invalid) ch = byte;
    else if (step != Utf8Step::Character) return;
    if (ch == BELL || ch == C1_STRING_TERMINATOR) {
        state_ = State::Ground;
    } else if (ch == ESCAPE_KEY) {
        state_ = State::StringEscape;
    }
}

// Escape and "\" is ST, the string's end; an Escape with anything else ends the string too,
// and begins what follows.
void TerminalKeyDecoder::stringEscape(std::uint8_t byte, DecodedKeys& out) {
    if (byte == '\\') {
        state_ = State::Ground;
        return;
    }
    beginEscape();
    step(byte, out);
}

// A complete sequence: its key, or the terminal type's own key of that string.
void TerminalKeyDecoder::end(std::optional<KeyPress> key, DecodedKeys& out) {
    state_ = State::Ground;
    if (!key) key = ownKey();
    if (key) out.add(*key);
}

// A string of the terminal's own that ends before a final byte (rxvt's Shift+Home, "[7$").
void TerminalKeyDecoder::endAtOwnKey(DecodedKeys& out) {
    if (std::optional<KeyPress> own = ownKey()) end(own, out);
}

// A byte that is no part of the sequence begun: the sequence is dropped, the byte read anew.
void TerminalKeyDecoder::endBrokenOff(std::uint8_t byte, DecodedKeys& out) {
    state_ = State::Ground;
    ground(byte, out);
}

// Escape and "O", "P", "X" or "]" on their own: Alt with that letter, or the terminal type's
// own key of those two bytes.
std::optional<KeyPress> TerminalKeyDecoder::introducerKey() const {
    if (std::optional<KeyPress> key = altKeyOf(introducer_)) return key;
    return ownKey(2);
}

std::optional<KeyPress> TerminalKeyDecoder::ownKey() const { return ownKey(seenLength_); }

std::optional<KeyPress> TerminalKeyDecoder::ownKey(std::size_t length) const {
    if (length > seen_.size()) return std::nullopt;
    const std::string_view seen(seen_.data(), length);
    auto found = std::find_if(ownKeys_.begin(), ownKeys_.end(),
                              [seen](const OwnKeyString& own) { return own.bytes == seen; });
    if (found == ownKeys_.end()) return std::nullopt;
    return found->key;
}
