// Pictures of the graphics screen for review: PNG files of a framebuffer and of its
// difference to the expected one, written under the build folder when a pixel test fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/colour.h"
#include "platform/framebuffer.h"

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 standard VGA colours; only the low four bits of the number count.
Rgb vgaColour(Colour colour);

// Writes `pixels` (rows top to bottom, width x height of them) as an 8-bit RGB PNG.
// Returns false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);

// The folder for review pictures under the build folder, created when missing.
std::string pictureFolder();

// Writes the screen as pictureFolder()/NAME.png and returns that path.
std::string saveScreen(const Framebuffer& screen, const std::string& name);

// Writes the difference as pictureFolder()/NAME-difference.png and returns that path:
// pixels that agree dimmed to a quarter, pixels that differ in magenta.
std::string saveDifference(const Framebuffer& actual, const Framebuffer& expected,
                           const std::string& name);

// Compares two screens pixel by pixel. On a difference it saves the actual screen
// (NAME.png), the expected one (NAME-expected.png) and the difference, and fails naming
// the first differing pixel, how many differ, and the pictures.
testing::AssertionResult sameScreen(const Framebuffer& actual, const Framebuffer& expected,
                                    const std::string& name);
