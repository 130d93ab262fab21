// The pages' refusal notices: the levels listed as a sentence in each language.
#include "apps/page_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(PageTexts, TheLevelsAreListedWithTheLanguagesWordBeforeTheLast) {
    EXPECT_EQ(levelList(" or "), "easy, good or perfect");
    EXPECT_EQ(levelList(" oder "), "easy, good oder perfect");
}

TEST(PageTexts, AnUnknownLevelIsNamedWithTheLevelsInEachLanguage) {
    const RefusalTexts texts = refusalTexts(StartProblem::UnknownLevel);
    EXPECT_EQ(texts.german, "Unbekannte Spielstärke in „%s“: easy, good oder perfect.");
    EXPECT_EQ(texts.english, "Unknown level in “%s”: easy, good or perfect.");
}

TEST(PageTexts, EveryRefusalNamesWhatWasRefusedInBothLanguages) {
    for (const StartProblem problem : {StartProblem::UnknownOption, StartProblem::UnknownLevel,
                                       StartProblem::BadSeed, StartProblem::Repeated}) {
        const RefusalTexts texts = refusalTexts(problem);
        EXPECT_NE(texts.german.find("„%s“"), std::string::npos) << texts.german;
        EXPECT_NE(texts.english.find("“%s”"), std::string::npos) << texts.english;
    }
}

// The broker's address stands in both where the address is the problem; the missing scripts
// are named by their folder.
TEST(PageTexts, AnOnlineGameThatCannotStartSaysWhyInBothLanguages) {
    for (const PageOnlineProblem problem : {PageOnlineProblem::Unreachable, PageOnlineProblem::Insecure}) {
        const RefusalTexts texts = onlineProblemTexts(problem);
        EXPECT_NE(texts.german.find("„%s“"), std::string::npos) << texts.german;
        EXPECT_NE(texts.english.find("“%s”"), std::string::npos) << texts.english;
    }
    EXPECT_NE(onlineProblemTexts(PageOnlineProblem::Insecure).english.find("wss://"), std::string::npos);
    EXPECT_NE(onlineProblemTexts(PageOnlineProblem::ScriptsMissing).english.find("online/"), std::string::npos);
}

}  // namespace
