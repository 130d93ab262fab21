// Reading the text screen back as UTF-8.
#include "tests/support/screen_text.h"

#include "platform/codepage.h"
#include "platform/screen_transcript.h"
#include "platform/utf8.h"

std::string toUtf8(std::string_view cp850Text) {
    std::string out;
    // Through uint8_t because char may be signed: byte 0x81 must look up glyph 129, not a negative
    // number.
    for (char ch : cp850Text) appendUtf8(out, cp850::glyph(static_cast<std::uint8_t>(ch)));
    return out;
}

std::string rowText(const TextScreen& screen, int row) { return rowTranscript(screen, row); }

std::string screenText(const TextScreen& screen) {
    std::string out = screenTranscript(screen);
    // Drops the newline after the last row; pop_back on an empty string would be undefined.
    if (!out.empty()) out.pop_back();
    return out;
}
