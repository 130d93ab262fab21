// Reading the text screen back as UTF-8, so that tests can compare rows with the texts
// as a player sees them.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_screen.h"

// Code page 850 bytes as UTF-8, control bytes as their PC glyphs.
std::string toUtf8(std::string_view cp850Text);

// One row, 80 cells, with the trailing blanks removed.
std::string rowText(const TextScreen& screen, int row);

// All 25 rows joined with '\n', trailing blanks of each row and blank rows at the end removed.
std::string screenText(const TextScreen& screen);
