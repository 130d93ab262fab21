// Unit tests of the text screen model: writing and wrapping at column 80, the end of a line
// and scrolling from row 25, clearing, cursor moves, colours and line editing's rub-out.
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/screen_text.h"

// Failures show a cell as its byte and its attribute.
void PrintTo(const ScreenCell& cell, std::ostream* out) {
    *out << "byte 0x" << std::hex << int{cell.character} << " in 0x" << int{cell.attribute} << std::dec;
}

namespace {

struct Position {
    int column;
    int row;
    friend bool operator==(const Position&, const Position&) = default;
};
// Used for failed comparisons and also for the trace messages, which print the start or target
// position of a case.
std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "(" << p.column << ", " << p.row << ")";
}
Position cursorOf(const TextScreen& screen) { return {screen.cursorColumn, screen.cursorRow}; }

// The background takes the upper four bits and the foreground the lower four: yellow (14) on red
// (4) gives 0x4E. The shift binds more tightly than the "or", so no brackets are needed.
constexpr Attribute attribute(Colour foreground, Colour background) {
    return static_cast<Attribute>(background << 4 | foreground);
}

// Every row says which it is ("row 1" ... "row 25"), each in a colour of its own, so that
// a scroll shows where every row went.
TextScreen numberedScreen() {
    TextScreen screen;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        screenMoveCursor(screen, 1, row);
        // Neighbouring rows always differ in colour, so a scroll that moved the characters without
        // their attributes would show. The colours repeat after 16 rows, so rows 1 and 17 are told
        // apart by their text.
        screen.attribute = attribute(static_cast<Colour>(row % 16), BLUE);
        screenWrite(screen, "row " + std::to_string(row));
    }
    // Blank rows that a scroll brings in take the current attribute. Without this reset they would
    // keep the colours of row 25, and the tests that expect START_ATTRIBUTE there would fail.
    screen.attribute = START_ATTRIBUTE;
    return screen;
}

// True when every cell of the row is a blank in the attribute.
bool isBlankRow(const TextScreen& screen, int row, Attribute expected) {
    // Compares character and attribute together, so a blank in the wrong colours fails as well.
    // Columns and rows count from 1, as in the cursor.
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
        if (cellAt(screen, column, row) != ScreenCell{' ', expected}) return false;
    return true;
}

TEST(TextScreen, StartsBlankInLightGrayOnBlackWithTheCursorTopLeft) {
    // Constructed without any clearing call, so the blank cells, the colours and the cursor
    // position must come from the type's own initial values.
    const TextScreen screen;
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        EXPECT_TRUE(isBlankRow(screen, row, attribute(LIGHT_GRAY, BLACK))) << "row " << row;
    EXPECT_EQ(cursorOf(screen), (Position{1, 1}));
}

TEST(TextScreen, WritingMovesRightAndWrapsAtOnceAfterColumn80) {
    struct Case {
        const char* name;
        Position start;
        std::string text;
        Position cursor;
        std::vector<std::pair<int, std::string>> rows;  // row number, its text afterwards
    };
    const std::string full(80, 'x');
    // The wrap happens with the character that fills column 80, not with the one after it: "ab"
    // from column 78 ends at (80, 3), while a single "a" in column 80 already ends at (1, 4). In
    // "abcde" from column 78, abc fills the row and de starts row 4. Each case also lists the row
    // below, where stray output would appear.
    const Case cases[] = {
        {"inside a row", {1, 1}, "abc", {4, 1}, {{1, "abc"}, {2, ""}}},
        {"up to column 79", {78, 3}, "ab", {80, 3}, {{3, std::string(77, ' ') + "ab"}, {4, ""}}},
        {"into column 80", {80, 3}, "a", {1, 4}, {{3, std::string(79, ' ') + "a"}, {4, ""}}},
        {"across a row end", {78, 3}, "abcde", {3, 4}, {{3, std::string(77, ' ') + "abc"}, {4, "de"}}},
        {"a full row", {1, 7}, full, {1, 8}, {{7, full}, {8, ""}}},
        {"two full rows", {1, 7}, full + full, {1, 9}, {{7, full}, {8, full}, {9, ""}}},
        {"into column 80 of row 24", {80, 24}, "a", {1, 25},
         {{24, std::string(79, ' ') + "a"}, {25, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextScreen screen;
        screenMoveCursor(screen, c.start.column, c.start.row);
        screenWrite(screen, c.text);
        EXPECT_EQ(cursorOf(screen), c.cursor);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(rowText(screen, row), text) << "row " << row;
    }
}

TEST(TextScreen, WritingIntoColumn80OfRow25ScrollsAtOnce) {
    TextScreen screen = numberedScreen();
    screenMoveCursor(screen, 78, 25);
    // The c in column 80 triggers the scroll without waiting for another character. The old row 25
    // moves to row 24 complete: its six characters, 71 blanks up to column 77, then abc.
    screenWrite(screen, "abc");
    EXPECT_EQ(cursorOf(screen), (Position{1, 25}));
    EXPECT_EQ(rowText(screen, 1), "row 2");
    EXPECT_EQ(rowText(screen, 24), "row 25" + std::string(71, ' ') + "abc");
    EXPECT_TRUE(isBlankRow(screen, 25, START_ATTRIBUTE));

    screenWrite(screen, "d");
    EXPECT_EQ(rowText(screen, 25), "d") << "the next character goes to the new row";
}

// Control bytes are characters like any other: the PC showed them as glyphs.
TEST(TextScreen, ControlBytesAreStoredAndTakeOneColumnEach) {
    TextScreen screen;
    screenMoveCursor(screen, 5, 2);
    // The length is given because the string contains a zero byte, at which the constructor for
    // plain literals would stop. Eight bytes from column 5 leave the cursor at column 13, so
    // neither the line ends nor Backspace and Tab have moved it in their own way.
    const std::string bytes("\r\n\b\t\a\x1B\0\x7F", 8);
    screenWrite(screen, bytes);
    EXPECT_EQ(cursorOf(screen), (Position{13, 2}));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(cellAt(screen, 5 + static_cast<int>(i), 2).character, static_cast<std::uint8_t>(bytes[i]))
            << "byte " << i;
    EXPECT_EQ(rowText(screen, 1), "");
    EXPECT_EQ(rowText(screen, 3), "");
}

TEST(TextScreen, WritingLeavesTheRestOfTheRowAndTheOtherRowsUntouched) {
    TextScreen screen = numberedScreen();
    screenMoveCursor(screen, 1, 5);
    screen.attribute = attribute(GREEN, BLACK);
    screenWrite(screen, "0123456789ABCDEFGHIJ");
    // Copied once row 5 holds twenty characters, so there is known text on both sides of the three
    // cells written next. Each cell outside columns 4 to 6 must match this copy in character and
    // colour.
    const TextScreen before = screen;

    screenMoveCursor(screen, 4, 5);
    screen.attribute = attribute(YELLOW, RED);
    screenWrite(screen, "xyz");

    EXPECT_EQ(rowText(screen, 5), "012xyz6789ABCDEFGHIJ");
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const bool written = row == 5 && column >= 4 && column <= 6;
            // The index into "xyz" is evaluated only for the written columns. For all others
            // column - 4 may lie outside the literal, so the condition has to stay in front of it.
            const ScreenCell expected =
                written ? ScreenCell{static_cast<std::uint8_t>("xyz"[column - 4]), attribute(YELLOW, RED)}
                        : cellAt(before, column, row);
            EXPECT_EQ(cellAt(screen, column, row), expected) << "column " << column << ", row " << row;
        }
    }
}

TEST(TextScreen, EndLineGoesToColumn1OfTheNextRow) {
    const Position cases[][2] = {
        {{1, 1}, {1, 2}},
        {{37, 1}, {1, 2}},
        {{80, 12}, {1, 13}},
        {{5, 24}, {1, 25}},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(testing::Message() << "from " << from);
        TextScreen screen = numberedScreen();
        // Only the cells are compared with this copy, since the cursor is meant to move. The case
        // from row 24 is the last that reaches a next row without a scroll.
        const TextScreen before = screen;
        screenMoveCursor(screen, from.column, from.row);
        screenEndLine(screen);
        EXPECT_EQ(cursorOf(screen), to);
        EXPECT_EQ(screen.cells, before.cells) << "nothing scrolls above row 25";
    }
}

TEST(TextScreen, EndLineOnRow25ScrollsUpLeavingRow25BlankInTheCurrentColours) {
    for (int column : {1, 40, 80}) {
        SCOPED_TRACE(testing::Message() << "from column " << column);
        TextScreen screen = numberedScreen();
        const TextScreen before = screen;
        // Set after the copy and unlike any row's colours, so the new row 25 shows that it is
        // blanked in the attribute in force at the scroll, not in that of the row it replaces.
        screen.attribute = attribute(LIGHT_CYAN, MAGENTA);
        screenMoveCursor(screen, column, 25);
        screenEndLine(screen);

        EXPECT_EQ(cursorOf(screen), (Position{1, 25}));
        for (int row = 1; row <= 24; ++row)
            for (int c = 1; c <= SCREEN_COLUMNS; ++c)
                ASSERT_EQ(cellAt(screen, c, row), cellAt(before, c, row + 1))
                    << "column " << c << ", row " << row << " holds row " << row + 1 << " with its colours";
        EXPECT_TRUE(isBlankRow(screen, 25, attribute(LIGHT_CYAN, MAGENTA)));
    }
}

// The wrap already took the cursor to the next row, so the end of line adds a blank row.
TEST(TextScreen, AFullRowFollowedByEndLineLeavesABlankRow) {
    const std::string full(80, '#');
    {
        SCOPED_TRACE("in the middle of the screen");
        TextScreen screen;
        screenMoveCursor(screen, 1, 3);
        screenWrite(screen, full);
        screenEndLine(screen);
        screenWrite(screen, "next");
        EXPECT_EQ(rowText(screen, 3), full);
        EXPECT_EQ(rowText(screen, 4), "");
        EXPECT_EQ(rowText(screen, 5), "next");
    }
    {
        SCOPED_TRACE("on row 25");
        TextScreen screen = numberedScreen();
        screenMoveCursor(screen, 1, 25);
        // The 80th character scrolls once and moves the full row to 24. The end of line, now on
        // the empty row 25, scrolls again: the full row arrives at 23, row 24 stays blank and "row
        // 3" is at the top.
        screenWrite(screen, full);
        screenEndLine(screen);
        screenWrite(screen, "next");
        EXPECT_EQ(rowText(screen, 1), "row 3") << "two scrolls";
        EXPECT_EQ(rowText(screen, 23), full);
        EXPECT_TRUE(isBlankRow(screen, 24, START_ATTRIBUTE));
        EXPECT_EQ(rowText(screen, 25), "next");
    }
}

TEST(TextScreen, ClearBlanksEveryCellInTheCurrentColoursAndHomesTheCursor) {
    TextScreen screen = numberedScreen();
    screen.attribute = attribute(WHITE, BLUE);
    // Away from the top left, so the cursor at (1, 1) afterwards is the work of the clearing.
    screenMoveCursor(screen, 33, 17);
    screenClear(screen);
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        EXPECT_TRUE(isBlankRow(screen, row, attribute(WHITE, BLUE))) << "row " << row;
    EXPECT_EQ(cursorOf(screen), (Position{1, 1}));
    EXPECT_EQ(screen.attribute, attribute(WHITE, BLUE)) << "clearing keeps the colours";
}

TEST(TextScreen, MoveCursorGoesOnScreenAndIgnoresPositionsOffIt) {
    struct Case {
        Position to;
        bool onScreen;
    };
    // A position counts as off the screen when either coordinate is, even if the other is valid.
    // The extreme int values matter for a range check that calculates first: subtracting 1 from
    // INT_MIN overflows.
    const Case cases[] = {
        {{1, 1}, true},        {{80, 25}, true},     {{80, 1}, true},      {{1, 25}, true},
        {{40, 13}, true},      {{0, 5}, false},      {{81, 5}, false},     {{5, 0}, false},
        {{5, 26}, false},      {{-1, 5}, false},     {{5, -1}, false},     {{0, 0}, false},
        {{81, 26}, false},     {{INT_MIN, 1}, false}, {{1, INT_MAX}, false}, {{256, 256}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to);
        TextScreen screen = numberedScreen();
        // No case has (7, 9) as its target. An ignored move must leave the cursor exactly here, so
        // pulling (81, 5) back to (80, 5) or going to the top left would fail.
        screenMoveCursor(screen, 7, 9);
        const TextScreen before = screen;
        screenMoveCursor(screen, c.to.column, c.to.row);
        EXPECT_EQ(cursorOf(screen), (c.onScreen ? c.to : Position{7, 9}));
        EXPECT_EQ(screen.cells, before.cells) << "moving writes nothing";
    }
}

TEST(TextScreen, SetForegroundChangesOnlyTheForegroundOfLaterOutput) {
    TextScreen screen;
    screen.attribute = attribute(LIGHT_GRAY, BLUE);
    screenWrite(screen, "ab");
    screenSetForeground(screen, LIGHT_RED);
    EXPECT_EQ(screen.attribute, attribute(LIGHT_RED, BLUE));
    screenWrite(screen, "cd");
    // Black is 0, so the old foreground bits have to be cleared before the new ones are put in.
    // With a plain "or", 0x1C would stay light red on blue where 0x10 is expected.
    screenSetForeground(screen, BLACK);
    screenWrite(screen, "e");

    const Attribute expected[] = {attribute(LIGHT_GRAY, BLUE), attribute(LIGHT_GRAY, BLUE),
                                  attribute(LIGHT_RED, BLUE), attribute(LIGHT_RED, BLUE),
                                  attribute(BLACK, BLUE)};
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(cellAt(screen, column, 1).attribute, expected[column - 1]) << "column " << column;
    EXPECT_EQ(rowText(screen, 1), "abcde");
    EXPECT_EQ(cellAt(screen, 6, 1).attribute, START_ATTRIBUTE) << "cells not written keep theirs";
}

TEST(TextScreen, RubOutStepsBackOneCellAcrossRowStartsAndBlanksIt) {
    struct Case {
        const char* name;
        Position from;
        Position cursor;  // afterwards; the cell there is blanked
    };
    const Case cases[] = {
        {"inside a row", {5, 3}, {4, 3}},
        {"at column 80", {80, 3}, {79, 3}},
        {"at the start of a row", {1, 3}, {80, 2}},
        {"at the start of row 25", {1, 25}, {80, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextScreen screen;
        // Every cell gets a visible character, so a blank anywhere but in the rubbed-out cell
        // shows, including one left at the old cursor position.
        screen.cells.fill(ScreenCell{'.', START_ATTRIBUTE});
        screenMoveCursor(screen, c.from.column, c.from.row);
        screen.attribute = attribute(YELLOW, GREEN);
        const TextScreen before = screen;
        // The cursor steps back first and the cell it reaches is blanked, in the current colours
        // and not in those the cell had. From (1, 3) that cell is (80, 2), the last one of the row
        // above.
        screenRubOut(screen);
        EXPECT_EQ(cursorOf(screen), c.cursor);
        for (int row = 1; row <= SCREEN_ROWS; ++row) {
            for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
                const bool rubbedOut = Position{column, row} == c.cursor;
                const ScreenCell expected =
                    rubbedOut ? ScreenCell{' ', attribute(YELLOW, GREEN)} : cellAt(before, column, row);
                EXPECT_EQ(cellAt(screen, column, row), expected)
                    << "column " << column << ", row " << row;
            }
        }
    }
}

TEST(TextScreen, RubOutAtTheTopLeftDoesNothing) {
    TextScreen screen = numberedScreen();
    // The cell under the cursor holds the r of "row 1". There is no cell before it to step back
    // to, and blanking in place would destroy that letter, so the comparison of the cells catches
    // both a wrong step and a wrong blank.
    screenMoveCursor(screen, 1, 1);
    const TextScreen before = screen;
    screenRubOut(screen);
    EXPECT_EQ(cursorOf(screen), (Position{1, 1}));
    EXPECT_EQ(screen.cells, before.cells);
}

}  // namespace
