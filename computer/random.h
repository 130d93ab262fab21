// The computer's dice: one small generator for the whole run, seeded once.
#pragma once

#include <cstdint>
#include <string_view>

// Seeds from DROBBLETOP_SEED when it holds a decimal number, so that a game can be played
// again for a test or a bug report, and from the clock otherwise.
void seedComputerFromEnvironment();
void seedComputer(std::uint64_t seed);
// Seeds from `digits` when they are a decimal number, and says whether they were.
bool seedComputerFrom(std::string_view digits);

// A number from 0 to `count` - 1.
int randomBelow(int count);
