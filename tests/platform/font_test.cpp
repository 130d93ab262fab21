// Unit tests of reading PSF fonts: the real code page 850 console fonts, and small fixtures
// of good and broken files written to a temporary folder.
#include "platform/font.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The number of separate runs of set pixels in a glyph row.
int strokesIn(std::uint8_t row) { return std::popcount(static_cast<std::uint8_t>(row & ~(row >> 1))); }

TEST(ConsoleFont, TheGraphicsAndTextFontsHaveRealDoubleLines) {
    struct Case {
        const char* path;
        int height;
    };
    for (const Case& c : {Case{GRAPHICS_FONT_PATH, 8}, Case{TEXT_FONT_PATH, 16}}) {
        SCOPED_TRACE(c.path);
        Font font;
        // A font that did not load has no rows worth checking, so the test stops here.
        ASSERT_TRUE(loadFont(c.path, c.height, font));
        EXPECT_EQ(font.height, c.height);

        // 0x20, the blank, is empty; 'A' is not.
        int blankPixels = 0, letterPixels = 0;
        for (int y = 0; y < c.height; ++y) {
            blankPixels += std::popcount(font.row(0x20, y));
            letterPixels += std::popcount(font.row('A', y));
        }
        EXPECT_EQ(blankPixels, 0);
        EXPECT_GT(letterPixels, 0);

        // 0xBA, the double vertical line: the same two strokes on every row.
        for (int y = 0; y < c.height; ++y) {
            // Comparing with row 0 keeps the strokes in the same columns; the count alone would
            // accept strokes that wander. strokesIn keeps only the leftmost pixel of each run:
            // 01100110 becomes 01000100, which is two strokes.
            EXPECT_EQ(font.row(0xBA, y), font.row(0xBA, 0)) << "row " << y;
            EXPECT_EQ(strokesIn(font.row(0xBA, y)), 2) << "row " << y;
        }
        // 0xCD, the double horizontal line: two full rows apart, nothing else.
        std::vector<int> fullRows;
        for (int y = 0; y < c.height; ++y) {
            if (font.row(0xCD, y) == 0xFF)
                fullRows.push_back(y);
            else
                EXPECT_EQ(font.row(0xCD, y), 0) << "row " << y;
        }
        // The next line reads both entries, so any other count must end the test first.
        ASSERT_EQ(fullRows.size(), 2u);
        // A difference above 1 means at least one empty row between the two lines; rows next to
        // each other would be one thick line.
        EXPECT_GT(fullRows[1] - fullRows[0], 1);
    }
}

TEST(ConsoleFont, AFontOfAnotherHeightIsRefused) {
    Font font;
    EXPECT_FALSE(loadFont(GRAPHICS_FONT_PATH, 16, font));
    EXPECT_FALSE(loadFont(TEXT_FONT_PATH, 8, font));
    // A refused load must leave the height at the 0 it had in a new Font.
    EXPECT_EQ(font.height, 0);
}

// ---------------------------------------------------------------------------------------
// Fixtures

// Glyph g, row y holds g + 7y: every glyph and row tells where it came from.
Bytes glyphData(int glyphs, int height) {
    // Values wrap at 256: glyph 255 in row 7 is 255 + 49 = 304, stored as 48. The tests cast what
    // they expect in the same way.
    Bytes data;
    for (int g = 0; g < glyphs; ++g)
        for (int y = 0; y < height; ++y) data.push_back(static_cast<std::uint8_t>(g + 7 * y));
    return data;
}

// Version 1 glyphs are 8 pixels wide, one byte to a row, so the height is also the bytes per
// glyph. With 256 glyphs of 8 rows the file is 4 + 2048 = 2052 bytes. The glyph count is not
// written anywhere: mode has to agree with it, 0x01 meaning 512.
Bytes psf1(std::uint8_t mode, std::uint8_t height, int glyphs) {
    Bytes file = {0x36, 0x04, mode, height};
    const Bytes data = glyphData(glyphs, height);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// The lowest byte goes first, whatever the machine's own order: 256 becomes 00 01 00 00.
void putLittleEndian(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The defaults make a good font of 256 glyphs, 8 by 8 pixels, so a case names only what it
// changes. Nothing ties the fields together: a taller font must set both height and bytesPerGlyph.
struct Psf2 {
    std::uint32_t headerSize = 32, glyphs = 256, bytesPerGlyph = 8, height = 8, width = 8;
};

Bytes psf2(const Psf2& h) {
    Bytes file = {0x72, 0xB5, 0x4A, 0x86};
    // The order is the format's: version, header size, flags, glyph count, bytes per glyph,
    // height, width. With the magic that makes 4 + 7 * 4 = 32 bytes, the default headerSize.
    for (std::uint32_t field : {0u, h.headerSize, 0u, h.glyphs, h.bytesPerGlyph, h.height, h.width})
        putLittleEndian(file, field);
    // A headerSize of 40 adds 8 bytes, so a reader that took the glyphs from byte 32 would find
    // 0xEE. A headerSize of 16 removes nothing; the header then merely claims to be shorter than
    // it is.
    if (h.headerSize > file.size()) file.resize(h.headerSize, 0xEE);  // extra header bytes, to be skipped
    const Bytes data = glyphData(static_cast<int>(h.glyphs), static_cast<int>(h.bytesPerGlyph));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// The bytes are taken by value, so the good file they come from stays whole for the next case.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The table comes after the glyphs, so their places in the file do not change.
Bytes withUnicodeTable(Bytes bytes) {
    bytes.insert(bytes.end(), {0x41, 0x00, 0xFF, 0xFF});
    return bytes;
}

enum class Packing { Plain, Gzip };

class FontFixture : public testing::Test {
protected:
    // One folder per test and process, as tests may run side by side.
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        ("drobbletop-font-" + std::to_string(getpid()) + "-" +
         testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(folder); }
    // This runs after a failed assertion too, and takes away whatever the test put in the folder,
    // a FIFO included.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writing to a name used before replaces the file, so the loops can use one name for every
    // case.
    std::string write(const std::string& name, const Bytes& bytes, Packing packing) {
        const std::string path = (folder / name).string();
        // The name is the same for both packings, so the loader has to tell a compressed file by
        // its contents.
        if (packing == Packing::Gzip) {
            gzFile file = gzopen(path.c_str(), "wb");
            gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size()));
            // Closing writes out what is still buffered; before that the compressed file is not
            // complete.
            gzclose(file);
        } else {
            // The stream is a temporary and closes at the end of this statement, so the file is
            // complete when its path is returned.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        return path;
    }
};

TEST_F(FontFixture, ReadsVersionOneAndTwoPlainOrCompressed) {
    struct Case {
        const char* name;
        Bytes bytes;
        int height;
    };
    const Case cases[] = {
        {"version 1, 8 rows", psf1(0, 8, 256), 8},
        {"version 1, 16 rows", psf1(0, 16, 256), 16},
        {"version 1 with a Unicode table", withUnicodeTable(psf1(0x02, 8, 256)), 8},
        {"version 2", psf2({}), 8},
        {"version 2 with a longer header", psf2({.headerSize = 40}), 8},
        {"version 2, 16 rows", psf2({.bytesPerGlyph = 16, .height = 16}), 16},
    };
    for (const Case& c : cases) {
        for (Packing packing : {Packing::Plain, Packing::Gzip}) {
            SCOPED_TRACE(std::string(c.name) + (packing == Packing::Gzip ? ", compressed" : ", plain"));
            // A new Font each time, so glyphs from the case before cannot make this one pass.
            Font font;
            ASSERT_TRUE(loadFont(write("font.psf", c.bytes, packing).c_str(), c.height, font));
            EXPECT_EQ(font.height, c.height);
            // The first and last glyphs and rows show an offset wrong at either end. In a font of
            // 16 rows, glyph 255 row 15 is 255 + 105 = 360, which wraps to 104.
            for (int g : {0, 1, 0x94, 255})
                for (int y : {0, c.height - 1}) EXPECT_EQ(font.row(static_cast<std::uint8_t>(g), y), static_cast<std::uint8_t>(g + 7 * y));
        }
    }
}

TEST_F(FontFixture, RefusesMissingShortAndForeignFilesAndKeepsTheFontItHad) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Bytes good = psf1(0, 8, 256);
    // Each case is tried plain and compressed. Compressed, the broken font sits inside a sound
    // gzip file; the case of the bare gzip header then unpacks to two bytes that are no font.
    const Case cases[] = {
        {"empty file", {}},
        {"half a magic", {0x36}},
        {"header only", cut(good, 4)},
        {"one glyph byte short", cut(good, good.size() - 1)},
        {"wrong magic", [&] { Bytes b = good; b[1] = 0x05; return b; }()},
        {"gzip header without data", {0x1F, 0x8B}},
        {"512 glyphs", psf1(0x01, 8, 512)},
        {"16 rows when 8 are wanted", psf1(0, 16, 256)},
        {"version 2, 512 glyphs", psf2({.glyphs = 512})},
        {"version 2, 6 pixels wide", psf2({.width = 6})},
        {"version 2, 16 rows when 8 are wanted", psf2({.bytesPerGlyph = 16, .height = 16})},
        {"version 2, header cut short", cut(psf2({}), 20)},
        {"version 2, glyphs cut short", cut(psf2({}), 32 + 255 * 8)},
        {"version 2, header size below its fields", psf2({.headerSize = 16})},
    };
    Font font;
    // A real font is loaded first, so that a refusal which cleared or partly overwrote it would
    // show against the copy.
    ASSERT_TRUE(loadFont(GRAPHICS_FONT_PATH, 8, font));
    const Font before = font;
    for (const Case& c : cases) {
        for (Packing packing : {Packing::Plain, Packing::Gzip}) {
            SCOPED_TRACE(std::string(c.name) + (packing == Packing::Gzip ? ", compressed" : ", plain"));
            EXPECT_FALSE(loadFont(write("bad.psf", c.bytes, packing).c_str(), 8, font));
            EXPECT_EQ(font.height, before.height);
            EXPECT_EQ(font.rows, before.rows);
        }
    }
    EXPECT_FALSE(loadFont((folder / "missing.psf.gz").c_str(), 8, font));
    // On Linux a folder can be opened for reading and only the read fails, so this is a different
    // path from the missing file.
    EXPECT_FALSE(loadFont(folder.c_str(), 8, font)) << "a folder is no font";
    EXPECT_EQ(font.rows, before.rows);
}

// A FIFO where the font should be would block the read for ever, waiting for a writer: only
// a regular file is read. Bounded: should the read block, the test lets it go and fails.
TEST_F(FontFixture, ReadsNoFifoInTheFontsPlace) {
    const std::string path = (folder / "font.psf").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The async policy makes the load start on a thread of its own. A deferred one would not run
    // until get(), and wait_for would never report it ready.
    auto loading = std::async(std::launch::async, [&] {
        Font font;
        return loadFont(path.c_str(), 8, font);
    });
    // The five seconds are only a limit: the wait ends as soon as loadFont returns.
    const bool finished = loading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        // Opening the other end frees a reader stuck in open, and closing it gives that reader the
        // end of the file. O_NONBLOCK makes this open fail, not block, when nobody is reading.
        // Without this step the future's destructor would wait for the stuck thread and the test
        // would hang instead of failing.
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    ASSERT_TRUE(finished) << "loadFont blocked on a FIFO";
    EXPECT_FALSE(loading.get());
}

}  // namespace
