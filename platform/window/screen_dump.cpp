// Writing the text screen's rows as UTF-8.
#include "platform/window/screen_dump.h"

#include "platform/codepage.h"

namespace {

// Writes one to three bytes, which covers code points up to U+FFFF: U+00E9 becomes C3 A9, from
// 0xE9 >> 6 = 3 and 0xE9 & 0x3F = 0x29.
void appendUtf8(char32_t ch, std::string& out) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// The row's last column that shows more than a blank, 0 for a blank row.
int lastShownColumn(const TextScreen& screen, int row) {
    // Columns count from 1, which leaves 0 free to mean a blank row. The glyph is compared, not
    // the byte, so different bytes that show as a space all count as blank.
    for (int column = SCREEN_COLUMNS; column >= 1; --column)
        if (cp850::glyph(cellAt(screen, column, row).character) != U' ') return column;
    return 0;
}

}  // namespace

std::string nonBlankRowsAsUtf8(const TextScreen& screen) {
    std::string out;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        const int last = lastShownColumn(screen, row);
        // A blank row leaves no empty line behind.
        if (last == 0) continue;
        for (int column = 1; column <= last; ++column)
            appendUtf8(cp850::glyph(cellAt(screen, column, row).character), out);
        out += '\n';
    }
    return out;
}
