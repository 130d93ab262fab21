// The two editions as the programs and their browser pages run them: for two players, or
// against the computer at a level.
#pragma once

#include <optional>

#include "computer/levels.h"
#include "frontend/edition.h"

Edition textEdition(std::optional<ComputerLevel> computer);
Edition graphicsEdition(std::optional<ComputerLevel> computer);
