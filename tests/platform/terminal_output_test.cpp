// Unit tests of what the terminal host shows: the PC colours in terminal colours, the notice
// for a small terminal, the screen's lines left on the normal screen at the end, and the
// restore sequence for a crash.
#include <curses.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_size.h"

namespace {

constexpr short DEFAULT = TERMINAL_DEFAULT_COLOUR;

TEST(TerminalColours, AttributesMapToTheTerminalsColoursOfTheSameName) {
    struct Case {
        Attribute attribute;
        int terminalColours;
        CellColours expected;
    };
    const Case cases[] = {
        // Light gray on black, the start colours, is the terminal's own look on any terminal.
        {0x07, 256, {DEFAULT, DEFAULT, false}},
        {0x07, 8, {DEFAULT, DEFAULT, false}},
        {0x07, 0, {DEFAULT, DEFAULT, false}},
        {0x01, 16, {COLOR_BLUE, DEFAULT, false}},
        {0x04, 16, {COLOR_RED, DEFAULT, false}},
        {0x06, 16, {COLOR_YELLOW, DEFAULT, false}},  // brown is the dark yellow
        {0x03, 16, {COLOR_CYAN, DEFAULT, false}},
        {0x00, 16, {COLOR_BLACK, DEFAULT, false}},
        {0x0E, 256, {COLOR_YELLOW + 8, DEFAULT, false}},
        {0x0F, 16, {COLOR_WHITE + 8, DEFAULT, false}},
        {0x08, 16, {COLOR_BLACK + 8, DEFAULT, false}},
        {0x1F, 16, {COLOR_WHITE + 8, COLOR_BLUE, false}},
        {0x17, 16, {DEFAULT, COLOR_BLUE, false}},
        {0x70, 16, {COLOR_BLACK, COLOR_WHITE, false}},
        {0x4E, 16, {COLOR_YELLOW + 8, COLOR_RED, false}},
        // Eight colours: bright text is the dark colour in bold, a bright background the dark.
        {0x0E, 8, {COLOR_YELLOW, DEFAULT, true}},
        {0x08, 8, {COLOR_BLACK, DEFAULT, true}},
        {0x0A, 8, {COLOR_GREEN, DEFAULT, true}},
        {0x94, 8, {COLOR_RED, COLOR_BLUE, false}},
        // No colours at all: only bold remains.
        {0x0C, 0, {DEFAULT, DEFAULT, true}},
        {0x14, 0, {DEFAULT, DEFAULT, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attribute " << int(c.attribute) << ", " << c.terminalColours
                                        << " colours");
        EXPECT_EQ(cellColoursOf(c.attribute, c.terminalColours), c.expected);
    }
}

TEST(TerminalColours, TheSixteenColoursStayApartOnASixteenColourTerminal) {
    std::set<short> foregrounds;
    std::set<short> backgrounds;
    for (int colour = 0; colour < 16; ++colour) {
        foregrounds.insert(cellColoursOf(static_cast<Attribute>(colour | 0x10), 16).foreground);
        backgrounds.insert(cellColoursOf(static_cast<Attribute>((colour << 4) | 0x01), 16).background);
    }
    EXPECT_EQ(foregrounds.size(), 16u);
    EXPECT_EQ(backgrounds.size(), 16u);
}

TEST(TerminalSize, OnlyAtLeast80By25ShowsTheScreen) {
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{80, 25}, true}, {{81, 25}, true}, {{200, 60}, true},
        {{79, 25}, false}, {{80, 24}, false}, {{60, 20}, false}, {{0, 0}, false},
    };
    for (const auto& [size, fits] : cases) {
        SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
        EXPECT_EQ(screenFitsTerminal(size.first, size.second), fits);
    }
}

TEST(TerminalSize, TheNoticeIsTheMostCompleteFormThatFits) {
    const std::wstring_view german = L"Bitte das Terminal auf mindestens 80 × 25 vergrößern";
    const std::wstring_view english = L"Please enlarge the terminal to at least 80 × 25";
    struct Case {
        int columns;
        int rows;
        std::vector<std::wstring_view> lines;
    };
    const Case cases[] = {
        {79, 25, {german, english}},
        {60, 20, {german, english}},
        {52, 2, {german, english}},
        {120, 1, {L"Bitte das Terminal auf mindestens 80 × 25 vergrößern / "
                  L"Please enlarge the terminal to at least 80 × 25"}},
        {51, 10, {L"Mindestens 80 × 25", L"At least 80 × 25"}},
        {18, 2, {L"Mindestens 80 × 25", L"At least 80 × 25"}},
        {40, 1, {L"Mindestens 80 × 25 / At least 80 × 25"}},
        {17, 3, {L"80 × 25"}},
        {7, 1, {L"80 × 25"}},
        {3, 1, {L"80 × 25"}},  // nothing fits: the shortest, cut at the edge when painted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        SizeNotice notice = sizeNotice(c.columns, c.rows);
        ASSERT_EQ(notice.lineCount, c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(notice.lines[i], c.lines[i]);
    }
}

TEST(TerminalRestore, CapabilitiesAreJoinedInOrderWithoutPaddingOrAbsentOnes) {
    const char* notAString = reinterpret_cast<const char*>(-1);
    EXPECT_EQ(restoreSequence({"\x1b[m", nullptr, "\x1b[?25h", notAString, "\x1b[?1049l"}),
              "\x1b[m\x1b[?25h\x1b[?1049l");
    EXPECT_EQ(restoreSequence({"\x1b[2J$<50>", "$<5*/>\x1b[H", "a$<1>b$<2>c"}), "\x1b[2J\x1b[Habc");
    // A "$<" that is never closed is no padding.
    EXPECT_EQ(restoreSequence({"x$<5"}), "x$<5");
    EXPECT_EQ(restoreSequence({}), "");
}

}  // namespace
