// The soak's keys: random bursts of what players and cats type, weighted so that games get
// played to their end as well as interrupted, mistyped and quit.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "flow/edition.h"
#include "platform/host.h"

using SoakRandom = std::mt19937_64;

// Appends one burst to the script: a run of move keys, any byte, a key without a character
// (0 and a scan code), a typed line of 0-200 characters, Enter, a start or yes answer,
// colour keys for the graphics edition, a whole drawn or last-coin game from the start key
// (now and then with equal names), or now and then the quit key "q".
void addRandomKeys(std::vector<KeyPress>& keys, SoakRandom& random, EditionKind edition);

// What is typed while the computer is on the move, which its pause must drop: one to eight
// characters, most of them move keys.
std::string pauseKeys(SoakRandom& random);
