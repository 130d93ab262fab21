// The pages' words when they refuse to start a game: what was refused, in German and in
// English, since the game's language is not chosen yet. Plain C++, so that they are tested
// natively.
#pragma once

#include <string>

#include "apps/start_options.h"

// The computer's levels as a list in one language: "easy, good or perfect", with that
// language's word before the last one (" or ", " oder ").
std::string levelList(const char* lastJoin);

struct RefusalTexts {
    std::string german, english;
};

// The notice for a refused start; "%s" stands where the page puts the refused parameter as
// the address has it.
RefusalTexts refusalTexts(StartProblem problem);
