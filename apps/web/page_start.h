// The pages' start options, from their address: the same words as the programs' options
// ("?computer=easy&computer-first&seed=16"), through the same parser.
#pragma once

#include "apps/start_options.h"
#include "flow/edition.h"

// The options the address asks for. Options the game cannot take make the page say so,
// in both languages, with the levels it knows, and the game does not start: then false.
bool readPageStart(StartOptions& options);

// The edition the page shows, as its own markup says (<html data-edition="text">).
EditionKind readPageEdition();
