// The computer's dice: one small generator for the whole run, seeded once.
#pragma once

#include <cstdint>

// A seed given by the player (see apps/start_options.h) plays the same game again, for a
// test or a bug report.
void seedComputer(std::uint64_t seed);
// A different game every run.
void seedComputerFromClock();

// A number from 0 to `count` - 1.
int randomBelow(int count);
