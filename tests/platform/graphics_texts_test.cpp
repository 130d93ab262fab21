// Unit tests of what the graphics screen says: texts stand until covered, are kept in reading
// order and only as far as they lie on the screen.
#include "platform/graphics_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> said(const GraphicsTexts& texts) {
    std::vector<std::string> lines;
    for (const GraphicsText& text : texts.view())
        lines.push_back(std::to_string(text.x) + "," + std::to_string(text.y) + " " + std::string(text.view()));
    return lines;
}

// The board's panel as the game draws it: labels, values erased by bars and drawn again,
// and a message over the name line.
TEST(GraphicsTexts, TextsStandUntilABarCoversAnyOfThem) {
    GraphicsTexts texts;
    textsDraw(texts, 10, 450, "Your turn");
    textsDraw(texts, 10, 430, "Round:");
    textsDraw(texts, 70, 430, "1");
    textsDraw(texts, 90, 450, "Ann");
    textsDraw(texts, 200, 450, "Your turn is impossible!!!");
    EXPECT_EQ(said(texts), (std::vector<std::string>{"10,430 Round:", "70,430 1", "10,450 Your turn", "90,450 Ann",
                                                     "200,450 Your turn is impossible!!!"}));
    // The message's bar leaves its two lowest rows: it still touches the message.
    textsErase(texts, 199, 440, 500, 455);
    textsErase(texts, 69, 425, 100, 440);
    textsDraw(texts, 10, 430, "Round:");
    textsDraw(texts, 70, 430, "2");
    EXPECT_EQ(said(texts), (std::vector<std::string>{"10,430 Round:", "70,430 2", "10,450 Your turn", "90,450 Ann"}));
    textsClear(texts);
    EXPECT_TRUE(texts.view().empty());
}

TEST(GraphicsTexts, OnlyWhatLiesOnTheScreenIsKept) {
    struct Case {
        int x, y;
        std::string text, kept;
        int keptX;
    };
    const std::vector<Case> cases = {
        {-16, 0, "abcdef", "cdef", 0},  // two glyphs left of the edge
        {-3, 0, "abc", "bc", 5},        // one glyph in part left of it
        {624, 0, "abcdef", "ab", 624},  // two glyphs fit
        {639, 0, "abc", "a", 639},      // one glyph in part
        {640, 0, "abc", "", 0},         // right of the screen
        {0, 480, "abc", "", 0},         // below it
        {0, -8, "abc", "", 0},          // above it
        {0, 0, std::string(100, 'x'), std::string(80, 'x'), 0},
        {INT_MIN, 0, "abc", "", 0},  // corners far off the screen
        {INT_MAX, 0, "abc", "", 0},
    };
    for (const Case& c : cases) {
        GraphicsTexts texts;
        textsDraw(texts, c.x, c.y, c.text);
        if (c.kept.empty()) {
            EXPECT_TRUE(texts.view().empty()) << c.x << "," << c.y;
        } else {
            ASSERT_EQ(texts.view().size(), 1u) << c.x << "," << c.y;
            EXPECT_EQ(texts.view()[0].view(), c.kept);
            EXPECT_EQ(texts.view()[0].x, c.keptX);
        }
    }
}

TEST(GraphicsTexts, ATextAtTheSamePlaceReplacesTheOldOneAndAFullListTakesNoMore) {
    GraphicsTexts texts;
    textsDraw(texts, 10, 10, "old");
    textsDraw(texts, 10, 10, "new");
    EXPECT_EQ(said(texts), std::vector<std::string>{"10,10 new"});
    for (int i = 1; i < 20; ++i) textsDraw(texts, 10, 10 + 10 * i, "line");
    EXPECT_EQ(texts.view().size(), texts.texts.size());
    EXPECT_EQ(texts.view().front().view(), "new");
}

}  // namespace
