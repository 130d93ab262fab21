// Reading a console font file through zlib, which reads gzip-compressed and plain files
// alike, for the programs that take the fonts from where console-data installs them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <span>

#include "platform/font.h"

namespace {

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

}  // namespace

bool loadFont(const char* path, int height, Font& font) {
    if (path == nullptr) return false;
    gzFile file = openRegularFile(path);
    if (file == nullptr) return false;
    // Each game opens the graphics device again: the bytes go through one buffer.
    static std::array<std::uint8_t, FONT_FILE_LIMIT> bytes;
    const int read = gzread(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    gzclose(file);
    if (read < 0) return false;
    return parseFont(std::span(bytes).first(static_cast<std::size_t>(read)), height, font);
}
