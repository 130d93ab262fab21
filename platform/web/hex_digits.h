// Numbers as hexadecimal digits for the page, written here rather than by printf, whose
// formatting code would cost every page's first visit about 5 KB gzipped.
#pragma once

#include <cstdint>
#include <span>

// The lowest 4 × into.size() bits of `value` as that many digits, the highest first.
inline void writeHexDigits(std::span<char> into, std::uint64_t value) {
    for (std::size_t i = into.size(); i-- > 0; value >>= 4) into[i] = "0123456789abcdef"[value & 15];
}
