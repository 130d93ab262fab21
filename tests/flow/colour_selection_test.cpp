// Tests of the graphics edition's colour selection on the scripted host: the table in its
// colours, the keys that choose, the messages and what each wrong key asks again.
#include "graphicsui/colour_selection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/keys.h"
#include "platform/scripted/scripted_host.h"
#include "platform/text_console.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_text.h"

namespace {

struct Selection : RecordingHost {
    GameState state;

    // Runs the selection; false when it was still asking when the keys ran out.
    bool run(Language language) {
        return runScript([&] { chooseColours(state, language); }) == PROGRAM_RETURNED;
    }
    // The screen while the selection waits for key `k`.
    const TextScreen& screenAt(std::size_t k) const { return textAt(k); }
};

// The colour of each cell of a row, as hex digits of the foreground; '.' for a blank cell
// in light gray, the colour the rest of the row keeps.
std::string coloursOfRow(const TextScreen& screen, int row, int columns) {
    std::string colours;
    for (int column = 1; column <= columns; ++column) {
        const ScreenCell& cell = cellAt(screen, column, row);
        const Colour ink = foregroundOf(cell.attribute);
        colours += cell.character == ' ' && ink == LIGHT_GRAY ? '.' : "0123456789ABCDEF"[ink];
    }
    return colours;
}

constexpr std::string_view ENGLISH_SCREEN =
    "Which colors do you want to use?\n"
    "\n"
    "Blue      = 1 ║ Brown        = 6\n"
    "Green     = 2 ║ LightGray    = 7\n"
    "Cyan      = 3 ║ DarkGray     = 8\n"
    "Red       = 4 ║ LightBlue    = 9\n"
    "Magenta   = 5 ║\n"
    "Your color player 1 ?";
constexpr std::string_view GERMAN_SCREEN =
    "Welche Farben wollt ihr benutzen?\n"
    "\n"
    "Blau      = 1 ║ Braun        = 6\n"
    "Grün      = 2 ║ Hellgrau     = 7\n"
    "Cyan      = 3 ║ Dunkelgrau   = 8\n"
    "Rot       = 4 ║ Hellblau     = 9\n"
    "Magenta   = 5 ║\n"
    "Deine Farbe Spieler 1 ?";

TEST(ColourSelection, TheTableStandsInItsColoursWithTheColumnsInLine) {
    struct Case {
        Language language;
        std::string_view screen;
        // Rows 3 to 7, 32 cells each.
        std::vector<std::string> colours;
    };
    const Case cases[] = {
        {Language::English, ENGLISH_SCREEN,
         {"1111......7.7.7.66666........7.7",
          "22222.....7.7.7.777777777....7.7",
          "3333......7.7.7.88888888.....7.7",
          "444.......7.7.7.999999999....7.7",
          "5555555...7.7.7................."}},
        // "Grün " and "Hellblau " carry their trailing blank in their own colour.
        {Language::German, GERMAN_SCREEN,
         {"1111......7.7.7.66666........7.7",
          "22222.....7.7.7.77777777.....7.7",
          "3333......7.7.7.8888888888...7.7",
          "444.......7.7.7.999999999....7.7",
          "5555555...7.7.7................."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language == Language::English ? "English" : "German");
        Selection selection;
        EXPECT_FALSE(selection.run(c.language));
        ASSERT_EQ(selection.waits().size(), 1u);
        const TextScreen& screen = selection.screenAt(0);
        EXPECT_EQ(screenText(screen), c.screen);
        for (int row = 3; row <= 7; ++row)
            EXPECT_EQ(coloursOfRow(screen, row, 32), c.colours[row - 3]) << "row " << row;
        // The prompt ends with a blank, behind which nothing is echoed.
        EXPECT_EQ(coloursOfRow(screen, 8, 24).find_first_not_of("7."), std::string::npos);
        EXPECT_EQ(screen.cursorColumn, 1);
        EXPECT_EQ(screen.cursorRow, 9);
    }
}

TEST(ColourSelection, TheDigitsOneToNineChooseAndEveryOtherKeyIsNoColour) {
    for (char key = 1; key != 0; ++key) {
        const bool colour = key >= '1' && key <= '9';
        SCOPED_TRACE(testing::Message() << "key " << int{static_cast<unsigned char>(key)});
        Selection selection;
        // Player 2 takes the first colour player 1 cannot have taken.
        selection.host.type(std::string(1, key)).type(key == '1' ? "2" : "1");
        if (!colour) selection.host.type("x");  // acknowledges the message

        EXPECT_EQ(selection.run(Language::English), colour);
        if (colour) {
            EXPECT_EQ(selection.state.playerColour[0], key - '0');
            EXPECT_EQ(selection.host.keysLeft(), 0u);
        } else {
            ASSERT_GE(selection.waits().size(), 2u);
            EXPECT_EQ(rowText(selection.screenAt(1), 9), "Color doesn`t exist!");
        }
    }
}

// Player 1's wrong key, here the two codes of a key without a character, starts the whole
// screen anew: the second code only acknowledges the message.
TEST(ColourSelection, AWrongKeyForPlayerOneClearsAndAsksAgain) {
    for (Language language : {Language::English, Language::German}) {
        Selection selection;
        selection.host.press(SpecialKey::Home).type("0").type("x").type("37");

        EXPECT_TRUE(selection.run(language));

        const std::string_view screen = language == Language::English ? ENGLISH_SCREEN : GERMAN_SCREEN;
        const std::string message =
            language == Language::English ? "Color doesn`t exist!" : "Farbe existiert nicht!";
        // The Home key's second code is taken at once, without a wait of its own.
        ASSERT_EQ(selection.waits().size(), 5u);
        for (std::size_t wait : {0, 1, 3}) EXPECT_EQ(screenText(selection.screenAt(wait)), screen) << wait;
        EXPECT_EQ(screenText(selection.screenAt(2)), std::string(screen) + "\n" + message);
        EXPECT_EQ(selection.host.keysLeft(), 0u);
        EXPECT_EQ(selection.state.playerColour, (std::array<std::uint8_t, 2>{3, 7}));
    }
}

// Player 2's wrong keys and taken colour repeat only player 2's prompt below what is there.
TEST(ColourSelection, PlayerTwoIsAskedAgainWithoutAskingPlayerOne) {
    Selection selection;
    selection.host.type("5").type("5").type("5").type("q").type("z").press(SpecialKey::F1).type("9");

    EXPECT_TRUE(selection.run(Language::English));

    EXPECT_EQ(selection.state.playerColour, (std::array<std::uint8_t, 2>{5, 9}));
    EXPECT_EQ(selection.host.keysLeft(), 0u);
    EXPECT_EQ(screenText(selection.waits().back().text),
              std::string(ENGLISH_SCREEN) +
                  "\nYour color player 2 ?"
                  "\nThis color is already in use of player 1!"
                  "\nYour color player 2 ?"
                  "\nColor doesn`t exist!"
                  "\nYour color player 2 ?"
                  "\nColor doesn`t exist!"
                  "\nYour color player 2 ?");
}

TEST(ColourSelection, TheGermanMessagesAndTheScreenScrollingAtTheBottom) {
    Selection selection;
    selection.host.type("2");
    for (int k = 0; k < 20; ++k) selection.host.type("2").type("k");
    selection.host.type("1");

    EXPECT_TRUE(selection.run(Language::German));

    // 8 lines of heading, table and prompt, then 20 pairs of prompt and message and the
    // last prompt: 49 lines, of which the screen shows lines 26 to 49 above the cursor.
    const TextScreen& last = selection.waits().back().text;
    for (int row : {1, 23})
        EXPECT_EQ(rowText(last, row), "Diese Farbe ist schon im Besitz von Spieler 1!") << row;
    EXPECT_EQ(rowText(last, 24), "Deine Farbe Spieler 2 ?");
    EXPECT_EQ(last.cursorRow, 25);
    EXPECT_EQ(selection.state.playerColour, (std::array<std::uint8_t, 2>{2, 1}));
}

TEST(ColourSelection, TwoValidKeysEndItWithNoMessage) {
    Selection selection;
    selection.host.type("41");

    EXPECT_TRUE(selection.run(Language::English));

    EXPECT_EQ(selection.host.keysRead(), 2u);
    EXPECT_EQ(selection.state.playerColour, (std::array<std::uint8_t, 2>{4, 1}));
    EXPECT_EQ(screenText(textScreen()), std::string(ENGLISH_SCREEN) + "\nYour color player 2 ?");
}

// The first heading of a run is in the colour the console had at start, every later one
// in the light gray the table leaves; the background is never changed.
TEST(ColourSelection, TheHeadingIsInTheColourInForceAndLightGrayIsLeft) {
    Selection selection;
    constexpr Attribute START = YELLOW | BLUE << 4;
    mutableTextScreen().attribute = START;
    selection.host.type("12").type("34");

    EXPECT_TRUE(selection.run(Language::English));
    const TextScreen first = textScreen();
    EXPECT_TRUE(selection.run(Language::English));
    const TextScreen second = textScreen();

    EXPECT_EQ(coloursOfRow(selection.screenAt(0), 1, 5), "EEEEE");
    EXPECT_EQ(coloursOfRow(selection.screenAt(2), 1, 5), "77777");
    for (const TextScreen* screen : {&first, &second}) {
        EXPECT_EQ(foregroundOf(screen->attribute), LIGHT_GRAY);
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 40; ++column)
                EXPECT_EQ(backgroundOf(cellAt(*screen, column, row).attribute), BLUE) << column << "," << row;
    }
}

}  // namespace
