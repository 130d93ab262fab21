// Unit tests of the pages' screen reader text of a game, on the scripted host: the board from
// the game's state while it is on the screen, in place of the text board's grid, each coin
// said once as it comes, and a game under way only while the board stands.
#include "apps/web/game_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/editions.h"
#include "flow/front_door.h"
#include "platform/scripted/scripted_host.h"

namespace {

struct Reading {
    std::vector<std::string> lines;  // each "<part><text>"
    bool underWay;
};

// Plays the keys and reads the description at every wait.
std::vector<Reading> readings(const Edition& edition, std::string_view keys) {
    resetDevices();
    static GameState state;
    state = GameState{};
    const Edition read = readGame(state, edition);
    ScriptedHost host;
    host.type(keys);
    std::vector<Reading> seen;
    struct Context {
        std::vector<Reading>* seen;
    } context{&seen};
    host.onWait(
        [](void* raw, std::size_t) {
            static ScreenDescription description;
            description.clear();
            describeGame(nullptr, description);
            Reading reading{{}, description.gameUnderWay};
            std::string line;
            for (const char ch : description.view()) {
                if (ch != '\n') {
                    line += ch;
                    continue;
                }
                reading.lines.push_back(line);
                line.clear();
            }
            static_cast<Context*>(raw)->seen->push_back(reading);
        },
        &context);
    try {
        exitCodeOf([&] { runProgram(state, read); });
    } catch (const ScriptExhausted&) {
    }
    return seen;
}

bool has(const Reading& reading, const std::string& line) {
    for (const std::string& said : reading.lines)
        if (said == line) return true;
    return false;
}

bool anyStartsWith(const Reading& reading, char part) {
    for (const std::string& said : reading.lines)
        if (said[0] == part) return true;
    return false;
}

TEST(GameReader, TheTextBoardIsTheGamesBoardInWordsAndEachCoinIsSaidOnce) {
    const std::vector<Reading> seen = readings(textEdition({}), "esAnn\rBen\r12");
    ASSERT_EQ(seen.size(), 13u);  // a wait before every key, and one after them
    EXPECT_TRUE(has(seen[1], "Sstart game"));
    EXPECT_FALSE(seen[1].underWay);
    const Reading& afterTwo = seen.back();
    EXPECT_TRUE(has(afterTwo, "EBen drops a coin into column 2."));
    EXPECT_FALSE(has(afterTwo, "EAnn drops a coin into column 1."));  // said at the wait before
    EXPECT_TRUE(has(seen[11], "EAnn drops a coin into column 1."));
    EXPECT_TRUE(has(afterTwo, "PColumn 1: Ann"));
    EXPECT_TRUE(has(afterTwo, "PColumn 2: Ben"));
    EXPECT_TRUE(has(afterTwo, "PColumn 3: empty"));
    EXPECT_TRUE(has(afterTwo, "SRound: 3"));
    EXPECT_TRUE(has(afterTwo, "SYour turn Ann"));
    // The grid's digits and column numbers are not said as text.
    for (const std::string& line : afterTwo.lines) EXPECT_EQ(line.find("0 "), std::string::npos) << line;
    EXPECT_FALSE(has(afterTwo, "S1 2 3 4 5 6 7"));
    EXPECT_TRUE(afterTwo.underWay);
}

TEST(GameReader, TheGraphicsBoardsTextsAndMessagesAreSaidInTheGamesLanguage) {
    const std::vector<Reading> seen = readings(graphicsEdition({}), "ds41Ann\rBen\r777777");
    const Reading& error = seen.back();
    EXPECT_TRUE(has(error, "SZug-Nr: 6"));
    EXPECT_TRUE(has(error, "SDein Zug Ben Dein Zug ist unmöglich, da die Spalte voll ist!"));
    EXPECT_TRUE(has(error, "PSpalte 7: Ann, Ben, Ann, Ben, Ann"));
    EXPECT_TRUE(has(error, "PSpalte 1: leer"));
    EXPECT_TRUE(error.underWay);
}

TEST(GameReader, NoBoardIsSaidOnceTheScreenLeavesIt) {
    // A game ended with "q": the farewell's cleared screen.
    const std::vector<Reading> text = readings(textEdition({}), "esAnn\rBen\r1q");
    EXPECT_TRUE(anyStartsWith(text[text.size() - 2], 'P'));
    EXPECT_FALSE(anyStartsWith(text.back(), 'P'));
    EXPECT_FALSE(text.back().underWay);
    // A game won: the result screen.
    const std::vector<Reading> won = readings(graphicsEdition({}), "es41Ann\rBen\r1212121");
    EXPECT_TRUE(has(won.back(), "SAnn has won this game!"));
    EXPECT_TRUE(has(won.back(), "EAnn drops a coin into column 1."));
    EXPECT_FALSE(anyStartsWith(won.back(), 'P'));
    EXPECT_FALSE(won.back().underWay);
}

// Practice mode's hint is told a sentence a column while it stands, in either edition and in
// the game's language; the coin after it ends it.
TEST(GameReader, TheHintIsToldASentenceAColumnUntilTheNextCoin) {
    StartOptions practice;
    practice.practice = true;
    practice.moves.emplace().assign("11111");
    // Each edition built just before its run: the run's first game takes the coins.
    const struct {
        Edition (*edition)(const StartOptions&);
        std::string_view keys;
        std::string full, column2;
    } cases[] = {
        {textEdition, "esAnn\rBen\r?2", "SColumn 1: full.", "SColumn 2: "},
        {graphicsEdition, "es41Ann\rBen\r?2", "SColumn 1: full.", "SColumn 2: "},
        {textEdition, "dsAnn\rBen\r?2", "SSpalte 1: voll.", "SSpalte 2: "},
    };
    for (const auto& c : cases) {
        const std::vector<Reading> seen = readings(c.edition(practice), c.keys);
        ASSERT_GE(seen.size(), 3u);
        const Reading& before = seen[seen.size() - 3];
        const Reading& hinted = seen[seen.size() - 2];
        const Reading& after = seen.back();
        EXPECT_FALSE(has(before, c.full));
        EXPECT_TRUE(has(hinted, c.full));
        int sentences = 0;
        for (const std::string& line : hinted.lines) sentences += line.starts_with(c.column2.substr(0, 7)) ? 1 : 0;
        EXPECT_EQ(sentences, BOARD_COLUMNS);
        EXPECT_FALSE(has(after, c.full));
    }
}

}  // namespace
