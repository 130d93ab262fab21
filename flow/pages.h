// The two information pages of the menu: the instructions and the credits.
#pragma once

#include "flow/edition.h"
#include "flow/language.h"

void showInstructions(Language language, const Edition& edition);
void showCredits(Language language, const Edition& edition);
