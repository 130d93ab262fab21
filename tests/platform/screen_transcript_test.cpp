// Unit tests of the text screen as UTF-8 lines, as the hosts leave it behind.
#include "platform/screen_transcript.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/codepage.h"

namespace {

TextScreen screenWith(std::initializer_list<std::pair<int, std::string>> rows) {
    TextScreen screen;
    for (const auto& [row, bytes] : rows)
        for (std::size_t i = 0; i < bytes.size(); ++i)
            cellAt(screen, static_cast<int>(i) + 1, row).character = static_cast<std::uint8_t>(bytes[i]);
    return screen;
}

TEST(ScreenTranscript, TheScreenIsWrittenUpToItsLastNonBlankRowWithoutTrailingBlanks) {
    struct Case {
        const char* what;
        TextScreen screen;
        std::string expected;
    };
    const Case cases[] = {
        {"the farewell", screenWith({{1, "Thank you for playing our game! See you later...   "}}),
         "Thank you for playing our game! See you later...\n"},
        {"a blank row between two", screenWith({{1, "one"}, {3, "  three"}}), "one\n\n  three\n"},
        {"a blank screen", TextScreen{}, ""},
        {"the bottom row, full width", screenWith({{25, "x" + std::string(78, ' ') + "y"}}),
         std::string(24, '\n') + "x" + std::string(78, ' ') + "y\n"},
        // Code page 850 as UTF-8; the control bytes as the PC's glyphs, 0 as a blank.
        {"German and box characters", screenWith({{1, "Bis sp\x84ter \xBA\xC8\xCD\xCA\xBC"}}),
         "Bis später ║╚═╩╝\n"},
        {"control bytes", screenWith({{1, std::string("\x01\x7F\x1E x\0\0", 7)}}), "☺⌂▲ x\n"},
        // A row of zero bytes shows blank and so counts as blank.
        {"zero bytes", screenWith({{1, "top"}, {2, std::string(3, '\0')}}), "top\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(screenTranscript(c.screen), c.expected);
    }
}


TEST(ScreenTranscript, ARowAloneLosesOnlyItsTrailingBlanks) {
    TextScreen screen;
    screenWrite(screen, "  ║ äöü ß  "_cp850);
    EXPECT_EQ(rowTranscript(screen, 1), "  ║ äöü ß");
    EXPECT_EQ(rowTranscript(screen, 2), "");
}

}  // namespace
