// The text screen as UTF-8 lines.
#include "platform/screen_transcript.h"

#include "platform/codepage.h"
#include "platform/utf8.h"

namespace {

char32_t glyphAt(const TextScreen& screen, int column, int row) {
    return cp850::glyph(cellAt(screen, column, row).character);
}

// The number of cells up to the last one that does not look blank; 0 for a blank row.
int usedWidth(const TextScreen& screen, int row) {
    int width = SCREEN_COLUMNS;
    while (width > 0 && glyphAt(screen, width, row) == U' ') --width;
    return width;
}

}  // namespace

std::string rowTranscript(const TextScreen& screen, int row) {
    std::string out;
    const int width = usedWidth(screen, row);
    for (int column = 1; column <= width; ++column) appendUtf8(out, glyphAt(screen, column, row));
    return out;
}

std::string screenTranscript(const TextScreen& screen) {
    int lastRow = SCREEN_ROWS;
    while (lastRow > 0 && usedWidth(screen, lastRow) == 0) --lastRow;
    std::string out;
    for (int row = 1; row <= lastRow; ++row) out += rowTranscript(screen, row) + '\n';
    return out;
}
