// The practice mode's texts in both languages: the hint's marks and legend fit the free space
// of both editions' screens, the hint as a screen reader hears it, and the review's lines.
#include "flow/practice_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// FULL is the value-initialised Verdict: a column that takes no more coins needs no kind or count.
// A draw carries the count 0, which none of the expected texts print.
constexpr Verdict FULL{}, DRAW{VerdictKind::Draw, 0};
// The count arrives as an int, and brace initialisation rejects narrowing a non-constant int,
// hence the cast. A count above 255 would wrap.
constexpr Verdict win(int coins) { return {VerdictKind::Win, static_cast<std::uint8_t>(coins)}; }
constexpr Verdict loss(int coins) { return {VerdictKind::Loss, static_cast<std::uint8_t>(coins)}; }

TEST(PracticeTexts, AHintsMarkIsALetterAndTheCoinsInEitherLanguage) {
    struct Case {
        Verdict verdict;
        std::string_view german, english;
    };
    // Wins and losses print their count straight after the letter, with one digit or two; a draw
    // is the letter alone, and a full column is a whole word instead.
    const Case cases[] = {
        {win(1), "S1", "W1"}, {win(3), "S3", "W3"}, {win(18), "S18", "W18"}, {DRAW, "U", "D"},
        {loss(1), "N1", "L1"}, {loss(17), "N17", "L17"}, {FULL, "voll", "full"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hintMark(c.verdict, Language::German).view(), c.german);
        EXPECT_EQ(hintMark(c.verdict, Language::English).view(), c.english);
    }
}

// The longest mark, of the most coins a verdict can count, and the legend fit where the
// editions show them.
TEST(PracticeTexts, TheMarksAndTheLegendFitTheFreeSpaceOfBothScreens) {
    for (const Language language : {Language::German, Language::English}) {
        // Rounding up gives the player who starts the odd last cell: five rows of seven make 35
        // cells, so the loop runs to (35 + 1) / 2 = 18 coins.
        for (int coins = 1; coins <= (BOARD_CELLS + 1) / 2; ++coins)
            for (const Verdict verdict : {win(coins), loss(coins)})
                EXPECT_LT(hintMark(verdict, language).length, HINT_MARK_WIDTH + 1) << coins;
        // The texts are in code page 850, one byte a character, so size() is also the width on the
        // screen.
        EXPECT_LE(inLanguage(HINT_LEGEND, language).size(), HINT_LEGEND_WIDTH);
    }
    // Marks start 6 characters apart, so a width of 5 leaves at least one blank between neighbours
    // such as two full columns.
    EXPECT_LE(HINT_MARK_WIDTH, 5u) << "the text edition's columns are 6 characters apart";
}

TEST(PracticeTexts, AScreenReaderHearsTheHintColumnByColumn) {
    struct Case {
        int column;
        Verdict verdict;
        std::string_view german, english;
    };
    // Only the literals with umlauts need _cp850, since plain ASCII has the same bytes in that
    // code page.
    const Case cases[] = {
        {1, win(2), "Spalte 1: Sieg mit 2 deiner Münzen."_cp850, "Column 1: you win with 2 of your coins."},
        {4, DRAW, "Spalte 4: unentschieden.", "Column 4: a draw."},
        {7, loss(17), "Spalte 7: verloren nach 17 deiner Münzen."_cp850, "Column 7: you lose after 17 of your coins."},
        {5, FULL, "Spalte 5: voll.", "Column 5: full."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hintSentence(c.column, c.verdict, Language::German).view(), c.german);
        EXPECT_EQ(hintSentence(c.column, c.verdict, Language::English).view(), c.english);
    }
}

TEST(PracticeTexts, AReviewLineNamesTheRoundTheColumnAndTheColumnsThatKeptTheValue) {
    struct Case {
        TurningPoint point;
        std::string_view german, english;
    };
    // The first verdict is the best on offer, the second what the coin played led to. Bit 0 of the
    // mask is column 1, so 0b0011100 names columns 3, 4 and 5. The pair picks the ending: a better
    // kind was "kept", while two wins or two losses differ only in speed. An empty point means no
    // coin lost anything.
    const Case cases[] = {
        {{true, 9, 2, DRAW, loss(4), 0b0011100},
         "Zug 9: Ann spielte Spalte 2; Spalten 3, 4 oder 5 hätten das Unentschieden gehalten."_cp850,
         "Round 9: Ann played column 2; columns 3, 4 or 5 kept the draw."},
        {{true, 12, 7, win(3), DRAW, 0b0001000}, "Zug 12: Ann spielte Spalte 7; Spalte 4 hätte den Sieg gehalten."_cp850,
         "Round 12: Ann played column 7; column 4 kept the win."},
        {{true, 21, 1, win(2), win(4), 0b1000010},
         "Zug 21: Ann spielte Spalte 1; Spalten 2 oder 7 hätten schneller gewonnen."_cp850,
         "Round 21: Ann played column 1; columns 2 or 7 would have won sooner."},
        {{true, 30, 3, loss(3), loss(1), 0b1000000}, "Zug 30: Ann spielte Spalte 3; Spalte 7 hätte länger durchgehalten."_cp850,
         "Round 30: Ann played column 3; column 7 would have held out longer."},
        {{}, "Ann hat nichts verschenkt: jede Münze war so gut wie perfektes Spiel."_cp850,
         "Ann gave nothing away: every coin was as good as perfect play."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reviewLine(c.point, "Ann", Language::German).view(), c.german);
        EXPECT_EQ(reviewLine(c.point, "Ann", Language::English).view(), c.english);
    }
}

// A name of the longest kind, with every column named, is never cut.
TEST(PracticeTexts, AReviewLineHoldsTheLongestNameWhole) {
    const std::string name(NAME_CAPACITY, 'x');
    // The mask holds columns 1 to 6, each one but the column played, which makes the longest list.
    const TurningPoint point{true, 35, 7, DRAW, loss(1), 0b0111111};
    for (const Language language : {Language::German, Language::English}) {
        const std::string line(reviewLine(point, name, language).view());
        EXPECT_NE(line.find(name), std::string::npos);
        // Text that overran its room would lose its end, so the closing words show that nothing
        // was cut.
        EXPECT_TRUE(line.ends_with(language == Language::German ? "gehalten." : "kept the draw.")) << line;
    }
}

}  // namespace
