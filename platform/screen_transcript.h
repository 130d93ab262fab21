// The text screen as lines of UTF-8: what the hosts leave behind on the terminal or on
// standard error once the screen that showed it is gone, and what tests compare. Pure.
#pragma once

#include <string>

#include "platform/text_screen.h"

// One row, each byte as the glyph the PC showed for it, without the blanks at its end.
std::string rowTranscript(const TextScreen& screen, int row);

// Rows 1 to the last row that is not blank, each as rowTranscript and ended by a line feed.
// Empty for a blank screen.
std::string screenTranscript(const TextScreen& screen);
