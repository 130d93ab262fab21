// The keys of the escape sequences: tables of final bytes, key numbers and keypad keys.
#include "platform/terminal/terminal_sequences.h"

#include <algorithm>

#include "platform/keys.h"

namespace {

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

// The Linux console's function keys: Escape "[[" and a letter.
constexpr std::array<FinalKey, 5> LINUX_FUNCTION_KEYS = {{
    {'A', SpecialKey::F1}, {'B', SpecialKey::F2}, {'C', SpecialKey::F3}, {'D', SpecialKey::F4}, {'E', SpecialKey::F5},
}};

bool isParameterByte(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediateByte(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool isFinalByte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

void addParameterByte(ControlSequence& s, std::uint8_t b) {
    s.hasParameterBytes = true;
    if (b >= '<') {
        s.hasPrivateMarker = true;
    } else if (b == ';') {
        s.count = std::min(s.count + 1, MAX_SEQUENCE_PARAMETERS);
        s.inNumber = false;
    } else if (b >= '0' && b <= '9' && s.count < MAX_SEQUENCE_PARAMETERS) {
        int& value = s.parameters[s.count];
        value = s.inNumber ? std::min(value * 10 + (b - '0'), 9999) : b - '0';
        s.inNumber = true;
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

}  // namespace

SequenceByte addSequenceByte(ControlSequence& sequence, std::uint8_t byte) {
    if (isFinalByte(byte)) {
        sequence.count = std::min(sequence.count + 1, MAX_SEQUENCE_PARAMETERS);
        return SequenceByte::Final;
    }
    if (isParameterByte(byte) && !sequence.hasIntermediate) {
        addParameterByte(sequence, byte);
        return SequenceByte::Taken;
    }
    if (isIntermediateByte(byte)) {
        sequence.hasIntermediate = true;
        return SequenceByte::Taken;
    }
    return SequenceByte::Other;
}

// A key's modifier parameter is at most 1 + 15; the first parameter before a final letter is
// 1. A reply such as the cursor position (CSI row;column R) names no key.
std::optional<KeyPress> keyOfControlSequence(const ControlSequence& s, char final) {
    if (s.hasPrivateMarker || s.hasIntermediate) return std::nullopt;
    const int modifier = s.count >= 2 ? s.parameters[1] : 1;
    if (modifier > MAX_MODIFIER_PARAMETER) return std::nullopt;
    if (final == '~') return keyOfNumber(s.parameters[0], modifier);
    if (s.count >= 2 && s.parameters[0] != 1) return std::nullopt;
    if (final == 'Z') return KeyPress{*tabScanCode({.shift = true}), true};
    return keyOfFinal(final, modifier);
}

// The modifier perhaps before the final byte (SS3 5 P).
std::optional<KeyPress> keyOfSs3(const ControlSequence& s, char final) {
    if (s.hasPrivateMarker || s.hasIntermediate) return std::nullopt;
    for (const KeypadKey& entry : KEYPAD_KEYS)
        if (entry.final == final) return KeyPress{entry.code, false};
    return keyOfFinal(final, s.count >= 2 ? s.parameters[1] : s.parameters[0]);
}

std::optional<KeyPress> keyOfLinuxFunction(char final) {
    for (const FinalKey& entry : LINUX_FUNCTION_KEYS)
        if (entry.final == final) return KeyPress{scanCode(entry.key), true};
    return std::nullopt;
}

std::optional<KeyPress> altKeyOf(std::uint8_t character) {
    if (character >= 0x80) return std::nullopt;
    std::optional<std::uint8_t> scan = altScanCode(static_cast<char>(character));
    if (!scan) return std::nullopt;
    return KeyPress{*scan, true};
}
