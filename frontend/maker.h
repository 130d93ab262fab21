// The maker's notice, shown on the menu's title line and on the instructions page.
#pragma once

#include "frontend/language.h"

extern const ByLanguage MAKERS_NOTICE;
