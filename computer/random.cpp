// The computer's dice: splitmix64, small, fast and good enough to vary a game.
#include "computer/random.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

namespace {

// Holds the one state that seeding sets and each draw advances by a fixed step before mixing it,
// so equal seeds replay equal draws.
std::uint64_t state = 0;

std::uint64_t nextRandom() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void seedComputer(std::uint64_t seed) { state = seed; }

bool seedComputerFrom(std::string_view digits) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    // Parsing "12x" stops at the x without an error; only the comparison of `end` turns it down.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return false;
    seedComputer(seed);
    return true;
}

// An unset or malformed variable falls through to the two clocks.
void seedComputerFromEnvironment() {
    const char* text = std::getenv("DROBBLETOP_SEED");
    if (text && seedComputerFrom(text)) return;
    seedComputer(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// `count` must be above 0, since a remainder by 0 is undefined.
int randomBelow(int count) { return static_cast<int>(nextRandom() % static_cast<std::uint64_t>(count)); }
