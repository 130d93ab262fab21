// Checks colours in a screenshot of drobbletop-gfx's window: finds the 640 x 480 frame at
// its whole scale, centred, and looks at pixels of the frame and at the ink of text cells.
//
//   gfx_pixels_check SHOT.xwd [--png OUT.png] [--pixel X Y COLOUR]...
//                    [--only X1 Y1 X2 Y2 COLOUR]... [--ink COLUMN ROW COLOUR]...
//
// --pixel: frame pixel (X, Y) shows COLOUR (0-15). --only: within the box every pixel is
// black or COLOUR, and at least one is COLOUR. --ink: the text cell (COLUMN 1-80, ROW 1-25)
// of the 80 x 25 screen draws its glyph in COLOUR on black.
// Exit code 0 when everything matches, 1 when something does not, 2 on a bad call.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/tools/xwd_image.h"
#include "tests/support/png.h"

namespace {

constexpr int FRAME_W = 640, FRAME_H = 480, CELL_W = 8, CELL_H = 16, TEXT_TOP = 40;

struct View {
    const Image& image;
    int scale, left, top;
    const Rgb& frame(int x, int y) const { return image.at(left + x * scale, top + y * scale); }
};

std::string nameOf(const Rgb& c) {
    for (int colour = 0; colour < 16; ++colour)
        if (vgaColour(static_cast<Colour>(colour)) == c) return std::to_string(colour);
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
    return text;
}

bool checkPixel(const View& view, int x, int y, int colour) {
    const Rgb& seen = view.frame(x, y);
    if (seen == vgaColour(static_cast<Colour>(colour))) return true;
    std::printf("pixel (%d, %d) shows colour %s, not %d\n", x, y, nameOf(seen).c_str(), colour);
    return false;
}

// Every pixel of the box black or `colour`, at least one of them `colour`.
bool checkOnly(const View& view, int x1, int y1, int x2, int y2, int colour) {
    const Rgb want = vgaColour(static_cast<Colour>(colour)), black = vgaColour(0);
    int seen = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const Rgb& c = view.frame(x, y);
            if (c == want) {
                ++seen;
            } else if (!(c == black)) {
                std::printf("pixel (%d, %d) of box (%d, %d)-(%d, %d) shows colour %s, not %d\n", x, y, x1, y1, x2, y2,
                            nameOf(c).c_str(), colour);
                return false;
            }
        }
    if (seen > 0) return true;
    std::printf("box (%d, %d)-(%d, %d) shows no pixel of colour %d\n", x1, y1, x2, y2, colour);
    return false;
}

bool checkInk(const View& view, int column, int row, int colour) {
    const int left = (column - 1) * CELL_W, top = TEXT_TOP + (row - 1) * CELL_H;
    if (checkOnly(view, left, top, left + CELL_W - 1, top + CELL_H - 1, colour)) return true;
    std::printf("  in the text cell at column %d, row %d\n", column, row);
    return false;
}

int usage() {
    std::fputs("usage: gfx_pixels_check SHOT.xwd [--png OUT.png] [--pixel X Y COLOUR]...\n"
               "                        [--only X1 Y1 X2 Y2 COLOUR]... [--ink COLUMN ROW COLOUR]...\n",
               stderr);
    return 2;
}

struct Check {
    std::string kind;
    std::vector<int> values;
};

bool inRange(const Check& c) {
    const auto& v = c.values;
    const auto colourOk = v.back() >= 0 && v.back() <= 15;
    if (c.kind == "--ink") return colourOk && v[0] >= 1 && v[0] <= 80 && v[1] >= 1 && v[1] <= 25;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        if (v[i] < 0 || v[i] >= (i % 2 == 0 ? FRAME_W : FRAME_H)) return false;
    return colourOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const char* png = nullptr;
    std::vector<Check> checks;
    for (int i = 2; i < argc;) {
        const std::string option = argv[i++];
        const int count = option == "--pixel" ? 3 : option == "--only" ? 5 : option == "--ink" ? 3 : 0;
        if (option == "--png" && i < argc) {
            png = argv[i++];
            continue;
        }
        if (count == 0 || i + count > argc) return usage();
        Check check{option, {}};
        for (int k = 0; k < count; ++k) check.values.push_back(std::atoi(argv[i++]));
        if (!inRange(check)) return usage();
        checks.push_back(check);
    }

    Image image;
    std::string error;
    if (!readXwd(argv[1], image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (png != nullptr && !writePng(png, image.width, image.height, image.pixels)) return 2;
    const int scale = std::min(image.width / FRAME_W, image.height / FRAME_H);
    if (scale < 1) {
        std::printf("the screenshot is smaller than the frame\n");
        return 1;
    }
    const View view{image, scale, (image.width - FRAME_W * scale) / 2, (image.height - FRAME_H * scale) / 2};
    bool ok = true;
    for (const Check& c : checks) {
        const auto& v = c.values;
        if (c.kind == "--pixel") ok = checkPixel(view, v[0], v[1], v[2]) && ok;
        if (c.kind == "--only") ok = checkOnly(view, v[0], v[1], v[2], v[3], v[4]) && ok;
        if (c.kind == "--ink") ok = checkInk(view, v[0], v[1], v[2]) && ok;
    }
    return ok ? 0 : 1;
}
