// What the window host writes to standard error comes partly from outside (SDL's error texts
// quote the environment, such as SDL_VIDEODRIVER): control characters in it are shown as
// '?', so that no such text can change the terminal the message lands on.
#pragma once

#include <string>
#include <string_view>

std::string printable(std::string_view text);
