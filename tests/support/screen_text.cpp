// Reading the text screen back as UTF-8.
#include "tests/support/screen_text.h"

#include "platform/codepage.h"

namespace {

void appendUtf8(std::string& out, char32_t ch) {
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

}  // namespace

std::string toUtf8(std::string_view cp850Text) {
    std::string out;
    for (char ch : cp850Text) appendUtf8(out, cp850::glyph(static_cast<std::uint8_t>(ch)));
    return out;
}

std::string rowText(const TextScreen& screen, int row) {
    std::string bytes;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
        bytes += static_cast<char>(cellAt(screen, column, row).character);
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    return toUtf8(bytes);
}

std::string screenText(const TextScreen& screen) {
    std::string out;
    for (int row = 1; row <= SCREEN_ROWS; ++row) out += rowText(screen, row) + '\n';
    out.erase(out.find_last_not_of('\n') + 1);
    return out;
}
