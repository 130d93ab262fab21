// The graphics edition's colour selection: each player picks the colour of their coins
// and status lines from a table of nine, on the text screen.
#pragma once

#include "frontend/language.h"
#include "rules/game_state.h"

// Fills both playerColour values with different colours 1-9; returns only then. Leaves
// the text colour at light gray.
void chooseColours(GameState& state, Language language);
