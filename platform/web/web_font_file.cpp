// Reading a font file in the page: the page fetches the fonts beside it as soon as it loads
// (unpacked when the pages were built, so the page needs no zlib and no file system), and the
// program awaits the bytes when it reads a font.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <span>

#include "platform/font.h"

// The file's bytes (at most `capacity`) into `into`; -1 when the page has no such font.
EM_ASYNC_JS(int, pageReadFont, (const char* path, std::uint8_t* into, int capacity), {
    return await drobbletopPage.readFont(path, into, capacity);
});

bool loadFont(const char* path, int height, Font& font) {
    if (path == nullptr) return false;
    static std::array<std::uint8_t, FONT_FILE_LIMIT> bytes;
    const int read = pageReadFont(path, bytes.data(), static_cast<int>(bytes.size()));
    if (read < 0) return false;
    return parseFont(std::span(bytes).first(static_cast<std::size_t>(read)), height, font);
}
