// The keys that the terminal's escape sequences name, once a sequence is complete: the
// control sequences of the xterm kind (CSI) with Shift, Ctrl and Alt, SS3 keypad keys, and
// the Linux console's function keys. Pure: the key decoder collects the bytes and asks here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/host.h"

inline constexpr std::size_t MAX_SEQUENCE_PARAMETERS = 4;

// A control sequence's parameters (numbers separated by ";", missing ones 1), and whether it
// had a private marker ("<", "=", ">", "?") or an intermediate byte, which no key has.
struct ControlSequence {
    std::array<int, MAX_SEQUENCE_PARAMETERS> parameters{1, 1, 1, 1};
    std::size_t count = 0;  // parameters given, once the final byte came
    bool hasParameterBytes = false;
    bool hasPrivateMarker = false;
    bool hasIntermediate = false;
    bool inNumber = false;
};

// What a byte is to a control sequence that has begun.
enum class SequenceByte : std::uint8_t {
    Taken,  // a parameter or intermediate byte: the sequence goes on
    Final,  // the final byte: the sequence is complete
    Other,  // no part of a sequence (a control character, Escape, ...): it breaks it off
};
SequenceByte addSequenceByte(ControlSequence& sequence, std::uint8_t byte);

// The key that a complete CSI sequence names, or none (a mouse report, a reply, a key the PC
// had no code for).
std::optional<KeyPress> keyOfControlSequence(const ControlSequence& sequence, char final);
// The key that a complete SS3 sequence names: a cursor key, F1 to F4, a keypad key.
std::optional<KeyPress> keyOfSs3(const ControlSequence& sequence, char final);
// The Linux console's F1 to F5: Escape, "[", "[" and "A" to "E".
std::optional<KeyPress> keyOfLinuxFunction(char final);
// Escape and a character: Alt with that letter or digit key, or none for other characters.
std::optional<KeyPress> altKeyOf(std::uint8_t character);
