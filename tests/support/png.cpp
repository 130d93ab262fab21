// The PNG writer (one IDAT chunk compressed with zlib, no filtering) and the screen
// pictures built on it.
#include "tests/support/png.h"

#include <zlib.h>

#include <cstddef>
#include <filesystem>
#include <fstream>

#include "platform/palette.h"

#ifndef DROBBLETOP_PICTURE_FOLDER
// Used when the build defines no folder; being relative, it then resolves against the working
// directory of the test run.
#define DROBBLETOP_PICTURE_FOLDER "test-pictures"
#endif

namespace {

// Agreeing pixels are dimmed to at most 255 / 4 = 63 per channel, so this full-strength magenta
// cannot be mistaken for one of them.
constexpr Rgb DIFFERENT = {0xFF, 0x00, 0xFF};

using Bytes = std::vector<unsigned char>;

void appendBigEndian(Bytes& out, std::uint32_t value) {
    // Highest byte first, as PNG stores its integers: 640 (0x280) is appended as 00 00 02 80. The
    // cast keeps just the low byte of each shifted value.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void appendChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    // The length counts the data alone, without the type or the CRC.
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, not a pointer, because the inserts below may reallocate the buffer. The
    // CRC starts here and so leaves the length out.
    const std::size_t typeAt = out.size();
    // Four of the five array elements: the literal's terminating zero must not get into the file.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::vector<Rgb> screenColours(const Framebuffer& screen) {
    std::vector<Rgb> colours;
    colours.reserve(screen.pixels.size());
    for (std::uint8_t pixel : screen.pixels) colours.push_back(vgaColour(pixel));
    return colours;
}

}  // namespace

Rgb vgaColour(Colour colour) {
    // The mask keeps the index within the 16 entries for whatever number a pixel holds: 0x1F gives
    // entry 15.
    const PaletteColour& c = VGA_PALETTE[colour & 0x0F];
    return {c.red, c.green, c.blue};
}

bool writePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
    // The signs are checked first, since a negative size would turn huge in the cast. The product
    // is taken in size_t, and the equality keeps every index in the loops below within `pixels`.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
    // Each row: filter type 0 (none), then its RGB bytes.
    Bytes raw;
    // One filter byte and three colour bytes per pixel: a 2 x 2 picture takes 2 * (1 + 6) = 14
    // bytes.
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y) * width + x];
            raw.insert(raw.end(), {p.red, p.green, p.blue});
        }
    }
    // The worst-case size goes in as the room available; compress2 replaces it with the bytes
    // really used, to which `packed` is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(packedSize);

    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace

    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The order matters: the header chunk must come first and the empty IEND last.
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    // Binary mode, as a translated newline byte would corrupt the signature and the compressed
    // data.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

std::string pictureFolder() {
    // Does nothing when the folder exists; throws when it cannot be created.
    std::filesystem::create_directories(DROBBLETOP_PICTURE_FOLDER);
    return DROBBLETOP_PICTURE_FOLDER;
}

std::string saveScreen(const Framebuffer& screen, const std::string& name) {
    const std::string path = pictureFolder() + "/" + name + ".png";
    writePng(path, GRAPHICS_WIDTH, GRAPHICS_HEIGHT, screenColours(screen));
    return path;
}

std::string saveDifference(const Framebuffer& actual, const Framebuffer& expected, const std::string& name) {
    std::vector<Rgb> colours = screenColours(actual);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Rgb& c = colours[i];
        // Compares the colour numbers, not the RGB values, so 0x01 and 0x11 count as different
        // though both show the same colour.
        if (actual.pixels[i] != expected.pixels[i])
            c = DIFFERENT;
        else
            c = {static_cast<std::uint8_t>(c.red / 4), static_cast<std::uint8_t>(c.green / 4),
                 static_cast<std::uint8_t>(c.blue / 4)};
    }
    const std::string path = pictureFolder() + "/" + name + "-difference.png";
    writePng(path, GRAPHICS_WIDTH, GRAPHICS_HEIGHT, colours);
    return path;
}

testing::AssertionResult sameScreen(const Framebuffer& actual, const Framebuffer& expected, const std::string& name) {
    std::size_t differing = 0, first = 0;
    // Walks backwards, so the last assignment to `first` is the lowest differing index. The test
    // decrements after comparing, which lets the unsigned index stop at 0.
    for (std::size_t i = actual.pixels.size(); i-- > 0;) {
        if (actual.pixels[i] != expected.pixels[i]) {
            ++differing;
            first = i;
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    const int x = static_cast<int>(first % GRAPHICS_WIDTH), y = static_cast<int>(first / GRAPHICS_WIDTH);
    const std::string screen = saveScreen(actual, name);
    const std::string wanted = saveScreen(expected, name + "-expected");
    const std::string difference = saveDifference(actual, expected, name);
    // The int{} conversions print the colours as numbers, where a byte would be streamed as a
    // character.
    return testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << x << ", " << y << "): colour "
           << int{actual.at(x, y)} << " where " << int{expected.at(x, y)} << " was expected. Pictures: "
           << screen << ", " << wanted << ", " << difference;
}
