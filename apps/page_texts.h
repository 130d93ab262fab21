// The pages' words when they refuse to start a game: what was refused, in German and in
// English, since the game's language is not chosen yet. Plain C++, so that they are tested
// natively.
#pragma once

#include <cstdint>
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

// Why an online game could not start on a page.
enum class PageOnlineProblem : std::uint8_t {
    Unreachable,     // no broker answered at the address within the bound
    Insecure,        // a ws:// broker from a page served over https: the browser blocks it
    ScriptsMissing,  // the page's online scripts could not be fetched
};

// The notice for it; "%s" stands where the page puts the broker's address.
RefusalTexts onlineProblemTexts(PageOnlineProblem problem);
