// The maker's notice, shown on the menu's title line and on the instructions page.
#pragma once

#include <string_view>

#include "flow/language.h"

extern const ByLanguage MAKERS_NOTICE;

// Writes a title line: the title, one blank, the maker's notice, then the end of the line.
void writeTitleLine(std::string_view title, Language language);
