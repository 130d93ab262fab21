// Reading a font file in the page: the fonts were unpacked when the pages were built, so a
// plain read does, and the page needs no zlib.
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

#include "platform/font.h"

bool loadFont(const char* path, int height, Font& font) {
    if (path == nullptr) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    static std::array<std::uint8_t, FONT_FILE_LIMIT> bytes;
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return parseFont(std::span(bytes).first(read), height, font);
}
