// The two information pages of the menu: the instructions and the credits.
#pragma once

#include "frontend/edition.h"
#include "frontend/language.h"

void showInstructions(Language language, const Edition& edition);
void showCredits(Language language, const Edition& edition);
