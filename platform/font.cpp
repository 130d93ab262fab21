// Reading PSF console fonts (version 1, and version 2 with 8-pixel-wide glyphs) through
// zlib, which reads gzip-compressed and plain files alike.
#include "platform/font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int GLYPH_COUNT = 256;
constexpr int MAX_GLYPH_HEIGHT = 16;

// Version 1: two magic bytes, a mode byte (bit 0: 512 glyphs) and the bytes per glyph.
constexpr std::uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
constexpr std::uint8_t PSF1_MODE_512 = 0x01;
// Version 2: four magic bytes and seven little-endian 32-bit fields.
constexpr std::uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr int PSF2_HEADER_SIZE = 32;

// Opens only a regular file: a FIFO or a device in the font's place could block the read
// for ever. The file is opened without waiting (which a FIFO would do for a writer) and
// checked before zlib reads it.
gzFile openRegularFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return nullptr;
    }
    gzFile file = gzdopen(fd, "rb");
    if (file == nullptr) close(fd);
    return file;
}

class GzFile {
public:
    explicit GzFile(const char* path) : file_(openRegularFile(path)) {}
    ~GzFile() {
        if (file_ != nullptr) gzclose(file_);
    }
    GzFile(const GzFile&) = delete;
    GzFile& operator=(const GzFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // True when exactly `size` bytes were read.
    bool read(void* into, std::size_t size) {
        return gzread(file_, into, static_cast<unsigned>(size)) == static_cast<int>(size);
    }
    bool skip(std::size_t size) {
        return gzseek(file_, static_cast<z_off_t>(size), SEEK_CUR) >= 0;
    }

private:
    gzFile file_;
};

std::uint32_t littleEndian(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// After the four bytes already read, checks the rest of a version 2 header and moves to
// the first glyph.
bool readPsf2Header(GzFile& file, int height) {
    std::uint8_t fields[PSF2_HEADER_SIZE - 4];
    if (!file.read(fields, sizeof fields)) return false;
    const std::uint32_t headerSize = littleEndian(fields + 4);
    const std::uint32_t glyphs = littleEndian(fields + 12);
    const std::uint32_t bytesPerGlyph = littleEndian(fields + 16);
    const std::uint32_t glyphHeight = littleEndian(fields + 20);
    const std::uint32_t glyphWidth = littleEndian(fields + 24);
    const auto wanted = static_cast<std::uint32_t>(height);
    if (glyphs != GLYPH_COUNT || glyphWidth != 8 || glyphHeight != wanted || bytesPerGlyph != wanted)
        return false;
    if (headerSize < PSF2_HEADER_SIZE) return false;
    return file.skip(headerSize - PSF2_HEADER_SIZE);
}

// Checks the header and moves to the first glyph.
bool readHeader(GzFile& file, int height) {
    std::uint8_t start[4];
    if (!file.read(start, 2)) return false;
    if (start[0] == PSF1_MAGIC[0] && start[1] == PSF1_MAGIC[1]) {
        if (!file.read(start + 2, 2)) return false;
        return (start[2] & PSF1_MODE_512) == 0 && start[3] == height;
    }
    if (start[0] != PSF2_MAGIC[0] || start[1] != PSF2_MAGIC[1]) return false;
    if (!file.read(start + 2, 2) || start[2] != PSF2_MAGIC[2] || start[3] != PSF2_MAGIC[3])
        return false;
    return readPsf2Header(file, height);
}

}  // namespace

bool loadFont(const char* path, int height, Font& font) {
    if (path == nullptr || height < 1 || height > MAX_GLYPH_HEIGHT) return false;
    GzFile file(path);
    if (!file.isOpen() || !readHeader(file, height)) return false;
    Font loaded;
    loaded.height = height;
    if (!file.read(loaded.rows.data(), static_cast<std::size_t>(GLYPH_COUNT * height))) return false;
    font = loaded;
    return true;
}
