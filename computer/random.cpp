// The computer's dice: splitmix64, small, fast and good enough to vary a game.
#include "computer/random.h"

#include <chrono>

namespace {

// Unless seeded, every run draws the same sequence from 0.
std::uint64_t state = 0;

std::uint64_t nextRandom() {
    // The step is odd, so the state passes through all 2^64 values before repeating, whatever the
    // seed.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void seedComputer(std::uint64_t seed) { state = seed; }

void seedComputerFromClock() {
    seedComputer(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// `count` must be above 0, as the remainder divides by it; a count of 1 gives 0 but still advances
// the state.
int randomBelow(int count) { return static_cast<int>(nextRandom() % static_cast<std::uint64_t>(count)); }
