// The pages' choice of opponent, from their address: "?computer" or "?computer=LEVEL" for
// the computer (good when no level is given), and for tests "&seed=N" for its dice.
#pragma once

#include <optional>

#include "computer/levels.h"

// Sets `computer` to the level asked for, and to nothing for two players, seeding the dice
// from "seed" when it is a decimal number and from the clock otherwise. A level the game
// does not know makes the page say so and returns false: the game does not start.
bool readPageOpponent(std::optional<ComputerLevel>& computer);
