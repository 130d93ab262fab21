// The escape sequences of the keys, and the strings and reports that are none.
#include "platform/terminal/terminal_sequences.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/keys.h"

namespace {

constexpr std::uint32_t BELL = 7;
constexpr std::size_t MAX_PARAMETERS = 4;
constexpr int MAX_MODIFIER_PARAMETER = 16;

// Keys named by a sequence's final byte: CSI A or CSI 1;5A, SS3 A.
struct FinalKey {
    char final;
    SpecialKey key;
};
constexpr std::array<FinalKey, 10> FINAL_KEYS = {{
    {'A', SpecialKey::Up},   {'B', SpecialKey::Down}, {'C', SpecialKey::Right}, {'D', SpecialKey::Left},
    {'H', SpecialKey::Home}, {'F', SpecialKey::End},  {'P', SpecialKey::F1},    {'Q', SpecialKey::F2},
    {'R', SpecialKey::F3},   {'S', SpecialKey::F4},
}};

// Keys named by the number of CSI n ~ or CSI n;m ~ (the VT220's and the rxvt's numbers).
struct NumberedKey {
    int number;
    SpecialKey key;
};
constexpr std::array<NumberedKey, 20> NUMBERED_KEYS = {{
    {1, SpecialKey::Home},   {2, SpecialKey::Insert}, {3, SpecialKey::Delete}, {4, SpecialKey::End},
    {5, SpecialKey::PageUp}, {6, SpecialKey::PageDown}, {7, SpecialKey::Home}, {8, SpecialKey::End},
    {11, SpecialKey::F1},    {12, SpecialKey::F2},    {13, SpecialKey::F3},    {14, SpecialKey::F4},
    {15, SpecialKey::F5},    {17, SpecialKey::F6},    {18, SpecialKey::F7},    {19, SpecialKey::F8},
    {20, SpecialKey::F9},    {21, SpecialKey::F10},   {23, SpecialKey::F11},   {24, SpecialKey::F12},
}};

// The keypad in application mode (SS3 and a letter): its digits, point and operators, and
// Enter, as the characters the keys carry.
struct KeypadKey {
    char final;
    std::uint8_t code;
};
constexpr std::array<KeypadKey, 16> KEYPAD_KEYS = {{
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'},
    {'x', '8'}, {'y', '9'}, {'n', '.'}, {'j', '*'}, {'k', '+'}, {'m', '-'}, {'o', '/'}, {'M', 13},
}};

// Escape and one of these starts a string that runs to BEL or ST: DCS, SOS, OSC, PM, APC.
constexpr std::string_view STRING_STARTS = "PX]^_";

// A control sequence's parameters (numbers separated by ";", missing ones 1), and whether it
// had a private marker ("<", "=", ">", "?"), which no key has.
struct Sequence {
    std::array<int, MAX_PARAMETERS> parameters{1, 1, 1, 1};
    std::size_t count = 0;
    bool hasParameterBytes = false;
    bool hasPrivateMarker = false;
    bool hasIntermediate = false;
    char final = 0;
};

bool isByte(const std::optional<TerminalInput>& input) { return input && !input->isKeyCode; }

bool isParameterByte(std::uint32_t b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediateByte(std::uint32_t b) { return b >= 0x20 && b <= 0x2F; }
bool isFinalByte(std::uint32_t b) { return b >= 0x40 && b <= 0x7E; }

void addParameterByte(Sequence& sequence, std::uint32_t b, bool& inNumber) {
    sequence.hasParameterBytes = true;
    if (b >= '<') {
        sequence.hasPrivateMarker = true;
    } else if (b == ';') {
        sequence.count = std::min(sequence.count + 1, MAX_PARAMETERS);
        inNumber = false;
    } else if (b >= '0' && b <= '9' && sequence.count < MAX_PARAMETERS) {
        int& value = sequence.parameters[sequence.count];
        value = inNumber ? std::min(value * 10 + static_cast<int>(b - '0'), 9999) : static_cast<int>(b - '0');
        inNumber = true;
    }
}

// Reads parameter and intermediate bytes up to the final byte, starting with `next` when it
// was read already. False when the sequence was cut short; what cut it short is kept in
// `stray` when it is no part of a sequence.
bool readSequence(const ReadFollowing& read, std::optional<TerminalInput> next, Sequence& sequence,
                  std::optional<TerminalInput>& stray) {
    bool inNumber = false;
    for (;; next.reset()) {
        if (!next) next = read();
        if (!isByte(next)) {
            stray = next;
            return false;
        }
        const std::uint32_t b = next->value;
        if (isFinalByte(b)) {
            sequence.count = std::min(sequence.count + 1, MAX_PARAMETERS);
            sequence.final = static_cast<char>(b);
            return true;
        }
        if (isParameterByte(b) && !sequence.hasIntermediate) {
            addParameterByte(sequence, b, inNumber);
        } else if (isIntermediateByte(b)) {
            sequence.hasIntermediate = true;
        } else {
            stray = next;
            return false;
        }
    }
}

// The modifier parameter of the xterm kind: 1 plus 1 for Shift, 2 for Alt, 4 for Ctrl and
// 8 for Meta (taken as Alt).
KeyModifiers modifiersOf(int parameter) {
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return {(bits & 1) != 0, (bits & 4) != 0, (bits & 10) != 0};
}

KeyPress modifiedKey(SpecialKey key, int modifierParameter) {
    return KeyPress{scanCode(key, modifiersOf(modifierParameter)), true};
}

std::optional<KeyPress> keyOfFinal(char final, int modifierParameter) {
    for (const FinalKey& entry : FINAL_KEYS)
        if (entry.final == final) return modifiedKey(entry.key, modifierParameter);
    return std::nullopt;
}

std::optional<KeyPress> keyOfNumber(int number, int modifierParameter) {
    for (const NumberedKey& entry : NUMBERED_KEYS)
        if (entry.number == number) return modifiedKey(entry.key, modifierParameter);
    return std::nullopt;
}

// A key's modifier parameter is at most 1 + 15; the first parameter before a final letter is
// 1. A reply such as the cursor position (CSI row;column R) names no key.
std::optional<KeyPress> keyOfControlSequence(const Sequence& s) {
    if (s.hasPrivateMarker || s.hasIntermediate) return std::nullopt;
    const int modifier = s.count >= 2 ? s.parameters[1] : 1;
    if (modifier > MAX_MODIFIER_PARAMETER) return std::nullopt;
    if (s.final == '~') return keyOfNumber(s.parameters[0], modifier);
    if (s.count >= 2 && s.parameters[0] != 1) return std::nullopt;
    if (s.final == 'Z') return KeyPress{*tabScanCode({.shift = true}), true};
    return keyOfFinal(s.final, modifier);
}

// SS3 and a final byte, the modifier perhaps before it (SS3 5 P): the cursor keys, F1 to F4
// and the keypad.
std::optional<KeyPress> keyOfSs3(const Sequence& s) {
    if (s.hasPrivateMarker || s.hasIntermediate) return std::nullopt;
    for (const KeypadKey& entry : KEYPAD_KEYS)
        if (entry.final == s.final) return KeyPress{entry.code, false};
    return keyOfFinal(s.final, s.count >= 2 ? s.parameters[1] : s.parameters[0]);
}

// X10 mouse reports (CSI M and three bytes) carry their button and place as bytes of any
// value; they are read and dropped with the report.
void skipX10MouseReport(const ReadFollowing& read) {
    for (int k = 0; k < 3; ++k)
        if (!read()) return;
}

EscapeOutcome controlSequence(const ReadFollowing& read) {
    Sequence sequence;
    std::optional<TerminalInput> stray;
    if (!readSequence(read, std::nullopt, sequence, stray)) return {std::nullopt, stray};
    if (sequence.final == 'M' && !sequence.hasParameterBytes && !sequence.hasIntermediate) {
        skipX10MouseReport(read);
        return {};
    }
    return {keyOfControlSequence(sequence), std::nullopt};
}

EscapeOutcome ss3Sequence(const ReadFollowing& read, TerminalInput first) {
    Sequence sequence;
    std::optional<TerminalInput> stray;
    if (!readSequence(read, first, sequence, stray)) return {std::nullopt, stray};
    return {keyOfSs3(sequence), std::nullopt};
}

// The rest of a string up to BEL or ST (Escape and "\"), whatever it holds.
void skipString(std::optional<TerminalInput> next, const ReadFollowing& read) {
    for (; next; next = read()) {
        if (next->isKeyCode) continue;
        if (next->value == BELL) return;
        if (next->value == ESCAPE_KEY) {
            read();  // the "\" of ST
            return;
        }
    }
}

std::optional<KeyPress> altKey(TerminalInput input) {
    if (input.isKeyCode || input.value >= 0x80) return std::nullopt;
    std::optional<std::uint8_t> scan = altScanCode(static_cast<char>(input.value));
    if (!scan) return std::nullopt;
    return KeyPress{*scan, true};
}

bool isCharacter(const TerminalInput& input, char ch) {
    return !input.isKeyCode && input.value == static_cast<std::uint32_t>(ch);
}

bool startsString(const TerminalInput& input) {
    return !input.isKeyCode && input.value < 0x80 &&
           STRING_STARTS.find(static_cast<char>(input.value)) != std::string_view::npos;
}

}  // namespace

EscapeOutcome decodeAfterEscape(const ReadFollowing& readFollowing) {
    const KeyPress escape{ESCAPE_KEY, false};
    std::optional<TerminalInput> next = readFollowing();
    if (!next) return {escape, std::nullopt};
    if (isCharacter(*next, '[')) return controlSequence(readFollowing);
    if (isCharacter(*next, 'O') || startsString(*next)) {
        // Escape and a letter alone is Alt with that letter (O, P and X among them); with more
        // at once it began a sequence or a string.
        std::optional<TerminalInput> after = readFollowing();
        if (!after) return {altKey(*next), std::nullopt};
        if (startsString(*next)) {
            skipString(after, readFollowing);
            return {};
        }
        return ss3Sequence(readFollowing, *after);
    }
    if (std::optional<KeyPress> alt = altKey(*next)) return {alt, std::nullopt};
    return {escape, next};
}

std::optional<KeyPress> keyOfSequence(std::string_view sequence) {
    if (sequence.empty() || sequence.front() != static_cast<char>(ESCAPE_KEY)) return std::nullopt;
    std::size_t at = 1;
    ReadFollowing read = [&]() -> std::optional<TerminalInput> {
        if (at == sequence.size()) return std::nullopt;
        return TerminalInput{false, static_cast<unsigned char>(sequence[at++])};
    };
    EscapeOutcome outcome = decodeAfterEscape(read);
    if (at != sequence.size() || outcome.leftOver) return std::nullopt;
    return outcome.key;
}
