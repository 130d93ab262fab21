// Console fonts of 256 glyphs, 8 pixels wide, in code page order, read from PSF files.
#pragma once

#include <array>
#include <cstdint>

// Bit 7 of a row byte is the leftmost pixel.
struct Font {
    int height = 0;  // 8 or 16
    std::array<std::uint8_t, 256 * 16> rows{};
    std::uint8_t row(std::uint8_t glyph, int y) const { return rows[glyph * height + y]; }
};

inline constexpr const char* GRAPHICS_FONT_PATH = "/usr/share/consolefonts/cp850-8x8.psf.gz";
inline constexpr int GRAPHICS_FONT_HEIGHT = 8;
inline constexpr const char* TEXT_FONT_PATH = "/usr/share/consolefonts/cp850-8x16.psf.gz";

// Reads a gzip-compressed (or plain) PSF font, version 1 or 2, of 256 glyphs 8 pixels wide
// and of the given height (at most 16). Returns false, leaving `font` unchanged, when the
// file is missing, short, or not such a font.
bool loadFont(const char* path, int height, Font& font);
