// The text screen as UTF-8 lines, for standard error once the window that showed it is gone.
#pragma once

#include <string>

#include "platform/text_screen.h"

// The rows that are not blank, top to bottom, each without its trailing blanks and ended
// by '\n'; bytes shown as the PC's glyphs.
std::string nonBlankRowsAsUtf8(const TextScreen& screen);
