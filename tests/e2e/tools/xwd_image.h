// Screenshots as `xwd` writes them (true- or direct-colour ZPixmap), read into RGB pixels.
#pragma once

#include <string>
#include <vector>

#include "tests/support/png.h"

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // rows top to bottom
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// False, with the reason in `error`, when the file is missing or not such a screenshot.
bool readXwd(const std::string& path, Image& image, std::string& error);
