// The graphics edition's colour selection: each player picks the colour of their coins
// and status lines from a table of nine, on the text screen.
#pragma once

#include "flow/language.h"
#include "rules/game_state.h"

// Fills both playerColour values with different colours 1-9; returns only then. Leaves
// the text colour at light gray.
void chooseColours(GameState& state, Language language);

// The same against the computer: player 1 picks, and the computer as player 2 takes the
// first colour of the table that player 1 did not, as if its key had been pressed.
void chooseColoursAgainstComputer(GameState& state, Language language);

// The same with the computer as player 1: it takes the first colour of the table, as if its
// key had been pressed, and player 2 picks another one, as from a person's choice.
void chooseColoursComputerFirst(GameState& state, Language language);
