// The transposition table: a prime number of slots, each the low 32 bits of a key and one
// byte of bound. A key has at most 42 bits, so the slot (the key modulo the prime, which is
// above 2^10) and the low 32 bits together tell the whole key apart from every other.
#include "computer/transposition_table.h"

#include <array>

#include "computer/solver.h"


namespace {

constexpr bool isPrime(std::size_t n) {
    for (std::size_t divisor = 2; divisor * divisor <= n; ++divisor)
        if (n % divisor == 0) return false;
    return n >= 2;
}
constexpr std::size_t primeFrom(std::size_t n) { return isPrime(n) ? n : primeFrom(n + 1); }

// About a million slots, 6 MiB, unless the build asks for another size.
#ifndef DROBBLETOP_TABLE_BITS
#define DROBBLETOP_TABLE_BITS 20
#endif
constexpr std::size_t SLOTS = primeFrom(std::size_t{1} << DROBBLETOP_TABLE_BITS);

// A bound's bits: 0 an empty slot; the value offset into 1 and up, plus LOWER for a lower
// bound, and the best column above them.
constexpr int VALUE_OFFSET = LARGEST_VALUE + 1;
constexpr int LOWER = 64;
constexpr int COLUMN_SHIFT = 7;

// Static, so that the computer allocates nothing; untouched pages cost no memory.
std::array<std::uint32_t, SLOTS> slotKeys;
std::array<std::uint16_t, SLOTS> slotBounds;

}  // namespace

std::optional<ValueBound> lookUpBound(BitSet key) {
    const std::size_t slot = key % SLOTS;
    const int bits = slotBounds[slot];
    if (bits == 0 || slotKeys[slot] != static_cast<std::uint32_t>(key)) return std::nullopt;
    const int bound = bits & ((1 << COLUMN_SHIFT) - 1);
    const bool isLower = bound >= LOWER;
    return ValueBound{bound - (isLower ? LOWER : 0) - VALUE_OFFSET, isLower, bits >> COLUMN_SHIFT};
}

void storeBound(BitSet key, ValueBound bound) {
    const std::size_t slot = key % SLOTS;
    slotKeys[slot] = static_cast<std::uint32_t>(key);
    const int bits = bound.value + VALUE_OFFSET + (bound.isLower ? LOWER : 0) + (bound.bestColumn << COLUMN_SHIFT);
    slotBounds[slot] = static_cast<std::uint16_t>(bits);
}

std::size_t transpositionTableBytes() { return sizeof slotKeys + sizeof slotBounds; }
