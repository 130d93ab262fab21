// Checks a screenshot of drobbletop-gfx's window in text mode: finds the 640 x 480 frame at
// its whole scale, centred, checks that it is sharp and that the rest is black, and compares
// rows of the text screen with expected texts drawn in the 8 x 16 console font.
//
//   gfx_screen_check SHOT.xwd [--png OUT.png] [--show] [--cursor COLUMN ROW]
//                    [--row N TEXT]... [--starts N TEXT]...
//   gfx_screen_check SHOT.xwd --shrunk-from FULL.xwd
//
// --row N TEXT: row N (1-25) shows TEXT and blanks after it; --starts N TEXT: row N begins
// with TEXT. Texts are UTF-8, light gray on black. --cursor: the underline cursor (the
// cell's two lowest pixel rows in its ink) stands in that cell and nowhere else on the
// checked rows. --show prints every row as it reads it, the cursor as '_' over its glyph.
// --shrunk-from: SHOT, a window smaller than the frame, shows all of FULL (a screenshot of
// the window at 640 x 480), shrunk to the largest size of its shape that fits, centred, with
// each pixel taken from the nearest frame pixel at or before it, and black around it.
// Exit code 0 when everything matches, 1 when something does not, 2 on a bad call.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/font.h"
#include "platform/utf8.h"
#include "tests/e2e/tools/xwd_image.h"
#include "tests/support/png.h"
#include "tests/support/screen_text.h"

namespace {

constexpr int FRAME_W = 640, FRAME_H = 480, COLUMNS = 80, ROWS = 25, CELL_W = 8, CELL_H = 16;
constexpr int TEXT_TOP = 40;
constexpr int CURSOR_ROWS = 2;
const Rgb INK = vgaColour(7);
const Rgb PAPER = vgaColour(0);

struct RowCheck {
    int row;
    std::string text;  // code page 850
    bool wholeRow;
};

struct Cursor {
    int column = 0, row = 0;  // 0: not checked
};

struct View {
    const Image& image;
    int scale, left, top;
    const Rgb& frame(int x, int y) const { return image.at(left + x * scale, top + y * scale); }
};

// What code page 850 lacks, and what is no UTF-8, stands as '?'.
std::string toCp850(const std::string& utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> ch = decodeUtf8(utf8, at);
        std::uint8_t byte = '?';
        if (ch) cp850::fromUnicode(*ch, byte);
        out += static_cast<char>(byte);
    }
    return out;
}

bool cellIs(const View& view, const Font& font, int column, int row, std::uint8_t glyph, bool underlined) {
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x) {
            const bool set = (font.row(glyph, y) & (0x80 >> x)) || (underlined && y >= CELL_H - CURSOR_ROWS);
            const Rgb& seen = view.frame((column - 1) * CELL_W + x, TEXT_TOP + (row - 1) * CELL_H + y);
            if (!(seen == (set ? INK : PAPER))) return false;
        }
    return true;
}

// The first glyph the cell shows, plain or underlined; '?' for none.
char readCell(const View& view, const Font& font, int column, int row, bool& underlined) {
    for (bool under : {false, true})
        for (int glyph = 0x20; glyph < 0x120; ++glyph)
            if (cellIs(view, font, column, row, static_cast<std::uint8_t>(glyph), under)) {
                underlined = under;
                return static_cast<char>(glyph);
            }
    underlined = false;
    return '?';
}

// The row as the screenshot shows it, with the underlined cell's glyph after a '_'.
std::string readRow(const View& view, const Font& font, int row) {
    std::string text;
    for (int column = 1; column <= COLUMNS; ++column) {
        bool underlined = false;
        const char glyph = readCell(view, font, column, row, underlined);
        text += (underlined ? "_" : "") + toUtf8(std::string(1, glyph));
    }
    const auto end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string::npos ? 0 : end + 1);
}

bool checkRow(const View& view, const Font& font, const RowCheck& check, Cursor cursor) {
    std::string expected = check.text;
    if (check.wholeRow) expected.resize(COLUMNS, ' ');
    for (std::size_t i = 0; i < expected.size() && i < COLUMNS; ++i) {
        const int column = static_cast<int>(i) + 1;
        const bool underlined = cursor.row == check.row && cursor.column == column;
        if (!cellIs(view, font, column, check.row, static_cast<std::uint8_t>(expected[i]), underlined)) {
            std::printf("row %d, column %zu differs\n  expected: %s\n  shown:    %s\n", check.row, i + 1,
                        toUtf8(check.text).c_str(), readRow(view, font, check.row).c_str());
            return false;
        }
    }
    return true;
}

// Every scaled pixel is one colour throughout, and around the frame the window is black.
bool checkFrame(const View& view) {
    const Image& image = view.image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int fx = (x - view.left) / view.scale, fy = (y - view.top) / view.scale;
            const bool inFrame = x >= view.left && y >= view.top && fx < FRAME_W && fy < FRAME_H;
            const Rgb& want = inFrame ? view.frame(fx, fy) : PAPER;
            if (!(image.at(x, y) == want)) {
                std::printf("pixel (%d, %d) is %s\n", x, y, inFrame ? "not sharp" : "not black around the frame");
                return false;
            }
        }
    return true;
}

bool checkShrunk(const Image& shot, const Image& full) {
    if (full.width != FRAME_W || full.height != FRAME_H) {
        std::printf("the full screenshot is %d x %d, not the frame's size\n", full.width, full.height);
        return false;
    }
    int width = shot.width, height = shot.width * FRAME_H / FRAME_W;
    if (height > shot.height) {
        height = shot.height;
        width = shot.height * FRAME_W / FRAME_H;
    }
    const int left = (shot.width - width) / 2, top = (shot.height - height) / 2;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const bool inFrame = x >= left && x < left + width && y >= top && y < top + height;
            const Rgb& want = inFrame ? full.at((x - left) * FRAME_W / width, (y - top) * FRAME_H / height) : PAPER;
            if (!(shot.at(x, y) == want)) {
                std::printf("pixel (%d, %d) of the %d x %d window is not the shrunk frame's\n", x, y, shot.width,
                            shot.height);
                return false;
            }
        }
    return true;
}

int refuse(int code, const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return code;
}

bool writeShot(const Image& image, const char* path) {
    if (writePng(path, image.width, image.height, image.pixels)) return true;
    std::printf("cannot write %s\n", path);
    return false;
}

int usage() {
    std::fputs("usage: gfx_screen_check SHOT.xwd [--png OUT.png] [--show] [--cursor COLUMN ROW]\n"
               "                        [--row N TEXT]... [--starts N TEXT]...\n"
               "       gfx_screen_check SHOT.xwd --shrunk-from FULL.xwd\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const char* png = nullptr;
    const char* shrunkFrom = nullptr;
    bool show = false;
    Cursor cursor;
    std::vector<RowCheck> checks;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else if (option == "--shrunk-from" && i + 1 < argc) {
            shrunkFrom = argv[++i];
        } else if (option == "--show") {
            show = true;
        } else if (option == "--cursor" && i + 2 < argc) {
            cursor = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
            i += 2;
        } else if ((option == "--row" || option == "--starts") && i + 2 < argc) {
            const int row = std::atoi(argv[i + 1]);
            if (row < 1 || row > ROWS) return usage();
            checks.push_back({row, toCp850(argv[i + 2]), option == "--row"});
            i += 2;
        } else {
            return usage();
        }
    }

    Image image;
    std::string error;
    if (!readXwd(argv[1], image, error)) return refuse(2, error);
    Font font;
    if (!loadFont(TEXT_FONT_PATH, CELL_H, font)) return refuse(2, std::string("cannot read ") + TEXT_FONT_PATH);
    if (png != nullptr && !writeShot(image, png)) return 2;
    if (shrunkFrom != nullptr) {
        Image full;
        if (!readXwd(shrunkFrom, full, error)) return refuse(2, error);
        return checkShrunk(image, full) ? 0 : 1;
    }
    const int scale = std::min(image.width / FRAME_W, image.height / FRAME_H);
    if (scale < 1) return refuse(1, "the screenshot is smaller than the frame");
    const View view{image, scale, (image.width - FRAME_W * scale) / 2, (image.height - FRAME_H * scale) / 2};

    if (show)
        for (int row = 1; row <= ROWS; ++row) std::printf("%2d|%s\n", row, readRow(view, font, row).c_str());
    bool ok = checkFrame(view);
    for (const RowCheck& check : checks) ok = checkRow(view, font, check, cursor) && ok;
    if (!ok) std::printf("frame of %d x %d at scale %d in a %d x %d window\n", FRAME_W, FRAME_H, scale, image.width,
                         image.height);
    return ok ? 0 : 1;
}
