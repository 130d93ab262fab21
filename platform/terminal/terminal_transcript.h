// The text screen as lines of UTF-8, for the normal screen after the program ends: this is
// how the farewell stays visible once the alternate screen is gone. Pure.
#pragma once

#include <string>

#include "platform/text_screen.h"

// Rows 1 to the last row that is not blank, each without its trailing blanks and ended by
// a line feed; every byte as the glyph the PC showed for it. Empty for a blank screen.
std::string screenTranscript(const TextScreen& screen);
