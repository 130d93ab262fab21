// The editions as their programs join them (view, colour selection), for the soak and the
// fuzzers to play on the scripted host.
#pragma once

#include <string_view>

#include "frontend/edition.h"

struct PlayedEdition {
    std::string_view name;  // "text" or "graphics"
    const Edition* edition;
};

// The edition of that name, or null for an unknown name.
const PlayedEdition* editionNamed(std::string_view name);
