// How the opening book's file writes the columns of its layers' open positions, in the order
// of their keys: three bits a position, the column 0-6 alone, or 7 and then seven bits of
// several columns (bit c for column c); the bits of each byte lowest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One layer of the book: its coins, its positions (open and forced), and where its columns'
// bits begin.
struct BookLayer {
    int coins;
    int positions;
    std::uint32_t firstBit;
};

inline constexpr int COLUMN_CODE_BITS = 3;
// Every position's value takes this many bits, the value plus LARGEST_VALUE (solver.h).
inline constexpr int VALUE_CODE_BITS = 6;
inline constexpr unsigned SEVERAL_COLUMNS = 7;
inline constexpr int COLUMN_SET_BITS = 7;

// The next `count` bits from bit `at`, which moves on; false when the bytes end first.
constexpr bool readBits(std::span<const std::uint8_t> bytes, std::size_t& at, int count, unsigned& bits) {
    bits = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (at / 8 >= bytes.size()) return false;
        bits |= static_cast<unsigned>(bytes[at / 8] >> (at % 8) & 1u) << i;
    }
    return true;
}

// The columns of the next open position; 0 when the bytes end first.
constexpr unsigned readColumns(std::span<const std::uint8_t> bytes, std::size_t& at) {
    unsigned code = 0;
    if (!readBits(bytes, at, COLUMN_CODE_BITS, code)) return 0;
    if (code != SEVERAL_COLUMNS) return 1u << code;
    unsigned columns = 0;
    return readBits(bytes, at, COLUMN_SET_BITS, columns) ? columns : 0;
}
