// Unit tests of the screen as lines for a screen reader: the text screen's rows with drawings
// and key marks left out, the graphics screen's texts row by row, and the description's room.
#include "platform/web/screen_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/frame.h"

namespace {

// Splits the description at each newline. Text after the last newline comes back marked
// "<unended>", so a line that was never closed fails the comparison instead of passing as whole.
std::vector<std::string> lines(const ScreenDescription& description) {
    std::vector<std::string> out;
    std::string line;
    for (const char ch : description.view()) {
        if (ch == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    if (!line.empty()) out.push_back(line + "<unended>");
    return out;
}

// The text must already be code page 850 bytes, one per cell, hence the _cp850 literals in the
// callers.
void writeRow(TextScreen& screen, int row, std::string_view text) {
    screenMoveCursor(screen, 1, row);
    screenWrite(screen, text);
}

// The leading S in the expected lines marks the line's part. Runs of blanks shrink to one, and
// rows left without words, here 2 and 4, give no line. An underscore pair goes only when it
// encloses a single character: x_y_z becomes xyz, while a_b _ stays.
TEST(ScreenDescription, TextRowsAreTheirWordsWithoutDrawingsOrKeyMarks) {
    TextScreen screen;
    writeRow(screen, 1, "_D_eutsch / _e_nglish"_cp850);
    writeRow(screen, 3, "Blau      = 1 ║ Braun        = 6"_cp850);
    writeRow(screen, 4, "  ╚═════╩═════╝  "_cp850);
    writeRow(screen, 5, "a_b _ x_y_z Grün ß"_cp850);
    ScreenDescription description;
    describeTextScreen(screen, {}, description);
    EXPECT_EQ(lines(description),
              (std::vector<std::string>{"SDeutsch / english", "SBlau = 1 Braun = 6", "Sa_b _ xyz Grün ß"}));
}

// The 0 stands in column 15 and the 1 in column 21, inside the two areas; the last ║, in column
// 24, lies outside both and goes as a drawing.
TEST(ScreenDescription, CellsInTheAreasLeftOutAreNotSaid) {
    TextScreen screen;
    writeRow(screen, 2, "Round: 3   ║  0  ║  1  ║"_cp850);
    const std::array<FrameArea, 2> board = {textCellsArea(12, 2, 5), textCellsArea(18, 2, 5)};
    ScreenDescription description;
    describeTextScreen(screen, board, description);
    EXPECT_EQ(lines(description), std::vector<std::string>{"SRound: 3"});
}

// The 12 at x 70 is drawn before Round: at x 10, so the expected order comes from position, not
// from drawing order.
TEST(ScreenDescription, GraphicsTextsOnOnePixelRowAreOneLine) {
    GraphicsTexts texts;
    textsDraw(texts, 70, 430, "12");
    textsDraw(texts, 10, 430, "Round:");
    textsDraw(texts, 10, 450, "Your turn");
    textsDraw(texts, 90, 450, "J\x81rgen");  // ü in code page 850
    ScreenDescription description;
    describeGraphicsTexts(texts, description);
    EXPECT_EQ(lines(description), (std::vector<std::string>{"SRound: 12", "SYour turn Jürgen"}));
}

TEST(ScreenDescription, AFullDescriptionCutsAtACharactersEnd) {
    ScreenDescription description;
    description.begin(LinePart::Screen);
    description.addUtf8(std::string(description.text.size(), 'x'));
    description.end();
    EXPECT_EQ(description.length, description.text.size());
    EXPECT_EQ(description.view().back(), '\n');

    // Two bytes are left, one of them kept for the newline: a takes the other, and the two-byte ü
    // is dropped whole rather than split.
    ScreenDescription split;
    split.length = split.text.size() - 2;
    split.addUtf8("aü");  // three bytes where one fits before the line's end
    EXPECT_EQ(split.length, split.text.size() - 1);
    EXPECT_EQ(split.text[split.length - 1], 'a');
}

}  // namespace
