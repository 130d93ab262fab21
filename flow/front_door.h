// The front door and the way out: the language prompt, the main menu and the farewell.
#pragma once

#include "flow/edition.h"
#include "flow/language.h"
#include "rules/game_state.h"

// Asks for the language: "e" or "E" is English, every other key German.
Language chooseLanguage();

// Shows the menu and acts on its keys, over and over; leaves only through the farewell.
[[noreturn]] void mainMenu(Language language, GameState& state, const Edition& edition);

// Shows the farewell text, waits for a key and ends the program with exit code 0.
[[noreturn]] void farewell(Language language, const Edition& edition);

// The whole program: the language prompt, then the menu.
[[noreturn]] void runProgram(GameState& state, const Edition& edition);
