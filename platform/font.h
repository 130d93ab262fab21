// Console fonts of 256 glyphs, 8 pixels wide, in code page order, read from PSF files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Bit 7 of a row byte is the leftmost pixel.
struct Font {
    int height = 0;  // 8 or 16
    std::array<std::uint8_t, 256 * 16> rows{};
    std::uint8_t row(std::uint8_t glyph, int y) const { return rows[glyph * height + y]; }
};

inline constexpr const char* GRAPHICS_FONT_PATH = "/usr/share/consolefonts/cp850-8x8.psf.gz";
inline constexpr int GRAPHICS_FONT_HEIGHT = 8;
inline constexpr const char* TEXT_FONT_PATH = "/usr/share/consolefonts/cp850-8x16.psf.gz";

// The most bytes of a font file that are read: more than any header and 256 glyphs of 16
// rows take, with room for the Unicode table that follows them.
inline constexpr std::size_t FONT_FILE_LIMIT = 64 * 1024;

// Parses the bytes of a PSF font, version 1 or 2, of 256 glyphs 8 pixels wide and of the
// given height (at most 16). Returns false, leaving `font` unchanged, when they are short or
// not such a font. Pure.
bool parseFont(std::span<const std::uint8_t> bytes, int height, Font& font);

// Reads a PSF font file as parseFont takes it: the programs read it gzip-compressed or plain
// (font_file.cpp), the browser pages fetch it unpacked from beside the page. Returns false,
// leaving `font` unchanged, when the file is missing, short, or not such a font.
bool loadFont(const char* path, int height, Font& font);
