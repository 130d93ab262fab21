// The frame of bars, base and panel, and the coins with their monograms.
#include "graphicsui/board_drawing.h"

#include <array>

#include "platform/graphics_device.h"

namespace {

// An outline and the seed, just inside its top-left corner, from which it is filled up to
// the white border.
struct FramePart {
    ScreenRect outline;
    int seedX, seedY;
};

// The eight column bars, each 11 pixels wide (the last one cut by the screen's edge),
// and the base below them.
constexpr std::array<FramePart, 9> FILLED_PARTS = {{
    {{0, 0, 10, 400}, 1, 1},
    {{90, 0, 100, 400}, 91, 1},
    {{180, 0, 190, 400}, 181, 1},
    {{270, 0, 280, 400}, 271, 1},
    {{360, 0, 370, 400}, 361, 1},
    {{450, 0, 460, 400}, 451, 1},
    {{540, 0, 550, 400}, 541, 1},
    {{630, 0, 640, 400}, 631, 1},
    {{0, 400, 640, 410}, 1, 401},
}};
// The panel below the base, outlined only: the status lines are written inside it.
constexpr ScreenRect PANEL = {0, 401, 639, 479};
constexpr Colour FRAME_BORDER = WHITE;

constexpr int OUTER_RADIUS = 39;
constexpr int INNER_RADIUS = 35;
constexpr unsigned THICK_PATTERN = 1;
constexpr unsigned THIN_PATTERN = 0;
constexpr int THIN_WIDTH = 0;

// A stroke of the monogram, relative to the coin's centre.
struct Stroke {
    int x1, y1, x2, y2;
};

// "DT": a D with cut corners in the box (-28, -20) ... (-5, 20) and a T in the box
// (0, -20) ... (20, 20). A thick stroke is three pixels across, so the strokes along a
// side of a box run one pixel inside it: their outer pixels lie on the side itself.
constexpr std::array<Stroke, 8> MONOGRAM = {{
    {-27, -20, -27, 20},   // D: stem
    {-28, -19, -14, -19},  //    top
    {-14, -19, -6, -11},   //    upper corner
    {-6, -11, -6, 11},     //    right side
    {-6, 11, -14, 19},     //    lower corner
    {-14, 19, -28, 19},    //    bottom
    {0, -19, 20, -19},     // T: bar
    {10, -20, 10, 20},     //    stem
}};

void drawOutline(const ScreenRect& r) { drawRectangle(r.x1, r.y1, r.x2, r.y2); }

// Between the bars, from the top of the screen down to the base.
constexpr ColumnAreas columnAreasBetweenBars() {
    ColumnAreas areas{};
    for (std::size_t column = 0; column < areas.size(); ++column)
        areas[column] = {FILLED_PARTS[column].outline.x2 + 1, 0, FILLED_PARTS[column + 1].outline.x1 - 1,
                         FILLED_PARTS[8].outline.y1 - 1};
    return areas;
}
constexpr ColumnAreas BOARD_COLUMN_AREAS = columnAreasBetweenBars();

}  // namespace

const ColumnAreas& boardColumnAreas() { return BOARD_COLUMN_AREAS; }

void drawFrame() {
    for (const FramePart& part : FILLED_PARTS) {
        drawOutline(part.outline);
        floodFill(part.seedX, part.seedY, FRAME_BORDER);
    }
    drawOutline(PANEL);
}

void drawCoin(Point centre) {
    drawCircle(centre.x, centre.y, OUTER_RADIUS);
    drawCircle(centre.x, centre.y, INNER_RADIUS);
    setLineStyle(SOLID_LINE, THICK_PATTERN, THICK_WIDTH);
    for (const Stroke& s : MONOGRAM) drawLine(centre.x + s.x1, centre.y + s.y1, centre.x + s.x2, centre.y + s.y2);
    setLineStyle(SOLID_LINE, THIN_PATTERN, THIN_WIDTH);
}
