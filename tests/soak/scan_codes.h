// Every scan code a host delivers after the 0 of a key without a character: the keys of the
// PC's enhanced keyboard alone and with Shift, Ctrl or Alt. The soak and the fuzzers pick
// their keys without a character from it.
#pragma once

#include <cstddef>
#include <cstdint>

// The scan code number `index` (any number: it is taken modulo the count).
std::uint8_t scanCodeAt(std::size_t index);
// Whether a host may deliver this scan code.
bool isTableScanCode(std::uint8_t code);
