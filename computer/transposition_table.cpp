// The transposition table: a prime number of slots, each one 64-bit word holding the low 32
// bits of a key and 16 bits of bound. A key has at most 42 bits, so the slot (the key modulo
// the prime, which is above 2^10) and the low 32 bits together tell the whole key apart from
// every other. Key and bound share one word so that a probe costs one cache miss: waiting
// for the table's memory is most of what the search spends its time on.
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

// About 1.5 million slots, 12 MiB, unless the build asks for another size (2^bits slots).
#ifdef DROBBLETOP_TABLE_BITS
constexpr std::size_t SLOTS = primeFrom(std::size_t{1} << DROBBLETOP_TABLE_BITS);
#else
constexpr std::size_t SLOTS = primeFrom(std::size_t{3} << 19);
#endif

// A bound's bits: 0 an empty slot; the value offset into 1 and up, plus LOWER for a lower
// bound, and the best column above them.
constexpr int VALUE_OFFSET = LARGEST_VALUE + 1;
constexpr int LOWER = 64;
constexpr int COLUMN_SHIFT = 7;
constexpr int BOUND_SHIFT = 32;

// Static, so that the computer allocates nothing; untouched pages cost no memory.
std::array<std::uint64_t, SLOTS> slots;

}  // namespace

std::optional<ValueBound> lookUpBound(BitSet key) {
    const std::uint64_t slot = slots[key % SLOTS];
    const int bits = static_cast<int>(slot >> BOUND_SHIFT);
    if (bits == 0 || static_cast<std::uint32_t>(slot) != static_cast<std::uint32_t>(key)) return std::nullopt;
    const int bound = bits & ((1 << COLUMN_SHIFT) - 1);
    const bool isLower = bound >= LOWER;
    return ValueBound{bound - (isLower ? LOWER : 0) - VALUE_OFFSET, isLower, bits >> COLUMN_SHIFT};
}

void prefetchBound(BitSet key) { __builtin_prefetch(&slots[key % SLOTS]); }

void storeBound(BitSet key, ValueBound bound) {
    const int bits = bound.value + VALUE_OFFSET + (bound.isLower ? LOWER : 0) + (bound.bestColumn << COLUMN_SHIFT);
    slots[key % SLOTS] = static_cast<std::uint32_t>(key) | static_cast<std::uint64_t>(bits) << BOUND_SHIFT;
}

void clearTranspositionTable() { slots.fill(0); }

std::size_t transpositionTableBytes() { return sizeof slots; }
