// Parsing PSF console fonts (version 1, and version 2 with 8-pixel-wide glyphs) from their
// bytes; reading the file is the host build's part (font_file.cpp, or the browser's own).
#include "platform/font.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr int GLYPH_COUNT = 256;
constexpr int MAX_GLYPH_HEIGHT = 16;

// Version 1: two magic bytes, a mode byte (bit 0: 512 glyphs) and the bytes per glyph.
constexpr std::uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
constexpr std::uint8_t PSF1_MODE_512 = 0x01;
constexpr std::size_t PSF1_HEADER_SIZE = 4;
// Version 2: four magic bytes and seven little-endian 32-bit fields.
constexpr std::uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::size_t PSF2_HEADER_SIZE = 32;

// Where the glyphs begin, or 0 when the header is not one of a font of that height.
using GlyphStart = std::size_t;

std::uint32_t littleEndian(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

GlyphStart psf1Start(std::span<const std::uint8_t> bytes, int height) {
    if (bytes.size() < PSF1_HEADER_SIZE) return 0;
    const bool fits = (bytes[2] & PSF1_MODE_512) == 0 && bytes[3] == height;
    return fits ? PSF1_HEADER_SIZE : 0;
}

GlyphStart psf2Start(std::span<const std::uint8_t> bytes, int height) {
    if (bytes.size() < PSF2_HEADER_SIZE || std::memcmp(bytes.data(), PSF2_MAGIC, 4) != 0) return 0;
    const std::uint8_t* fields = bytes.data() + 4;
    const std::uint32_t headerSize = littleEndian(fields + 4);
    const std::uint32_t glyphs = littleEndian(fields + 12);
    const std::uint32_t bytesPerGlyph = littleEndian(fields + 16);
    const std::uint32_t glyphHeight = littleEndian(fields + 20);
    const std::uint32_t glyphWidth = littleEndian(fields + 24);
    const auto wanted = static_cast<std::uint32_t>(height);
    if (glyphs != GLYPH_COUNT || glyphWidth != 8 || glyphHeight != wanted || bytesPerGlyph != wanted)
        return 0;
    return headerSize < PSF2_HEADER_SIZE ? 0 : headerSize;
}

GlyphStart glyphStart(std::span<const std::uint8_t> bytes, int height) {
    if (bytes.size() >= 2 && bytes[0] == PSF1_MAGIC[0] && bytes[1] == PSF1_MAGIC[1])
        return psf1Start(bytes, height);
    return psf2Start(bytes, height);
}

}  // namespace

bool parseFont(std::span<const std::uint8_t> bytes, int height, Font& font) {
    if (height < 1 || height > MAX_GLYPH_HEIGHT) return false;
    const GlyphStart start = glyphStart(bytes, height);
    const auto glyphBytes = static_cast<std::size_t>(GLYPH_COUNT * height);
    if (start == 0 || start > bytes.size() || bytes.size() - start < glyphBytes) return false;
    Font parsed;
    parsed.height = height;
    std::memcpy(parsed.rows.data(), bytes.data() + start, glyphBytes);
    font = parsed;
    return true;
}
