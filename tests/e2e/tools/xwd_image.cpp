// Reading XWD files: a big-endian header, the window name, a colour map, then the pixels
// in the byte order the header names.
#include "tests/e2e/tools/xwd_image.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// The header's 25 fields, in file order.
enum Field {
    headerSize, fileVersion, pixmapFormat, pixmapDepth, pixmapWidth, pixmapHeight, xOffset,
    byteOrder, bitmapUnit, bitmapBitOrder, bitmapPad, bitsPerPixel, bytesPerLine,
    visualClass, redMask, greenMask, blueMask, bitsPerRgb, colormapEntries, colourCount,
    // The last five fields have no name here, so the count is set by hand; the named ones serve as
    // indexes into the decoded header array.
    fieldCount = 25,
};
constexpr std::uint32_t ZPIXMAP = 2;
constexpr std::uint32_t TRUE_COLOR = 4;
constexpr std::uint32_t DIRECT_COLOR = 5;
constexpr std::uint32_t LSB_FIRST = 0;
constexpr std::size_t COLOUR_ENTRY_SIZE = 12;

std::uint32_t bigEndian(const unsigned char* p) {
    // Each byte is widened before its shift, since a plain byte would be promoted to a signed int
    // and 24 places could overflow it.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint32_t pixelValue(const unsigned char* p, int bytes, bool lsbFirst) {
    std::uint32_t value = 0;
    // Byte i of the result comes from the front or the back of the pixel: the bytes 12 34 (hex)
    // give 0x3412 with the lowest byte first and 0x1234 otherwise.
    for (int i = 0; i < bytes; ++i) value |= std::uint32_t{p[lsbFirst ? i : bytes - 1 - i]} << (8 * i);
    return value;
}

// The index of a colour channel under its mask.
std::uint32_t channelIndex(std::uint32_t value, std::uint32_t mask) {
    // Moves the masked bits down to bit 0: under mask 0xF800 the value 0x8000 gives 16. A zero
    // mask is answered apart, as it has no lowest set bit to shift by.
    return mask == 0 ? 0 : (value & mask) >> std::countr_zero(mask);
}

// Each channel's index to its 8-bit value: a linear ramp for true colour; for direct colour
// the screenshot's colour map, whose entries give each channel's value at their pixel.
struct Channels {
    std::uint32_t masks[3];
    std::vector<std::uint8_t> values[3];

    Channels(const std::uint32_t* header, const unsigned char* colourMap) {
        const std::uint32_t fields[3] = {header[redMask], header[greenMask], header[blueMask]};
        for (int c = 0; c < 3; ++c) {
            masks[c] = fields[c];
            // The mask under itself gives the channel's highest index, 31 for 0xF800. The division
            // below needs it to be above zero, which readXwd ensures by refusing zero masks before
            // it builds this.
            const std::uint32_t top = channelIndex(masks[c], masks[c]);
            values[c].resize(top + 1);
            for (std::uint32_t i = 0; i <= top; ++i) values[c][i] = static_cast<std::uint8_t>(i * 255 / top);
        }
        // Direct colour overwrites the ramp entry by entry, so an index that the colour map
        // doesn't mention keeps its ramp value.
        if (header[visualClass] != DIRECT_COLOR) return;
        for (std::uint32_t e = 0; e < header[colourCount]; ++e) {
            const unsigned char* entry = colourMap + e * COLOUR_ENTRY_SIZE;
            const std::uint32_t pixel = bigEndian(entry);
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t index = channelIndex(pixel, masks[c]);
                if (index < values[c].size()) values[c][index] = entry[4 + 2 * c];  // high byte of 16 bits
            }
        }
    }

    bool narrow() const {
        // One channel with under 8 mask bits is enough: masks of 5, 6 and 5 bits give tables of
        // 32, 64 and 32 values.
        for (const auto& channel : values)
            if (channel.size() < 256) return true;
        return false;
    }

    Rgb colourOf(std::uint32_t pixel) const {
        return {values[0][channelIndex(pixel, masks[0])], values[1][channelIndex(pixel, masks[1])],
                values[2][channelIndex(pixel, masks[2])]};
    }
};

// A screen of fewer than 8 bits a colour shows the 16 colours only roughly: each of its
// pixels is read as the colour of the 16 nearest to it.
Rgb nearestOfSixteen(Rgb seen) {
    Rgb best = vgaColour(0);
    // A negative distance means that no candidate has been measured yet.
    int bestDistance = -1;
    for (int colour = 0; colour < 16; ++colour) {
        const Rgb candidate = vgaColour(static_cast<Colour>(colour));
        const int dr = candidate.red - seen.red, dg = candidate.green - seen.green, db = candidate.blue - seen.blue;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison leaves a tie with the lower colour number.
        if (bestDistance < 0 || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// The constant false lets a caller set the reason and return in one statement.
bool refuse(std::string& error, const std::string& why) {
    error = why;
    return false;
}

}  // namespace

bool readXwd(const std::string& path, Image& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that can't be opened yields no bytes and is refused here too; past this check all
    // header fields can be read.
    if (bytes.size() < fieldCount * 4) return refuse(error, "not an XWD file: " + path);
    std::uint32_t h[fieldCount];
    for (int i = 0; i < fieldCount; ++i) h[i] = bigEndian(&bytes[static_cast<std::size_t>(i) * 4]);
    if (h[fileVersion] != 7 || h[pixmapFormat] != ZPIXMAP || (h[visualClass] != TRUE_COLOR && h[visualClass] != DIRECT_COLOR))
        return refuse(error, "not a true- or direct-colour XWD screenshot: " + path);
    const int bytesPerPixel = static_cast<int>(h[bitsPerPixel] / 8);
    if (bytesPerPixel < 2 || bytesPerPixel > 4) return refuse(error, "unexpected bits per pixel");
    // The colour map begins at the header's stated size, and the pixels follow its last entry. The
    // count is widened first so that the product can't wrap at 32 bits.
    const std::size_t start = h[headerSize] + std::size_t{h[colourCount]} * COLOUR_ENTRY_SIZE;
    // Rows are stepped by the header's line length, not by width times pixel size, because a row
    // may end in padding.
    const std::size_t stride = h[bytesPerLine];
    // Must come before the channel tables are built: they divide by each mask's top index and read
    // the whole colour map.
    if (h[redMask] == 0 || h[greenMask] == 0 || h[blueMask] == 0 || bytes.size() < start)
        return refuse(error, "XWD file without colour masks: " + path);
    const Channels channels(h, &bytes[h[headerSize]]);
    // The image is first written here, so the refusals above leave the caller's image as it was.
    image.width = static_cast<int>(h[pixmapWidth]);
    image.height = static_cast<int>(h[pixmapHeight]);
    if (bytes.size() < start + stride * image.height) return refuse(error, "XWD file cut short: " + path);
    image.pixels.clear();
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    // Depends on the masks alone, so one answer serves the whole picture.
    const bool narrow = channels.narrow();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t v = pixelValue(&bytes[start + stride * y + static_cast<std::size_t>(x) * bytesPerPixel],
                                               bytesPerPixel, h[byteOrder] == LSB_FIRST);
            image.pixels.push_back(narrow ? nearestOfSixteen(channels.colourOf(v)) : channels.colourOf(v));
        }
    return true;
}
