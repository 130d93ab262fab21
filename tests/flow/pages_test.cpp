// The instructions and credits pages, run on the scripted host.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "flow/front_door.h"
#include "flow/pages.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/scripted/scripted_host.h"
#include "platform/text_console.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_text.h"

namespace {

// The pages need no more of an edition than its kind, so the two pointers stay null here.
constexpr Edition TEXT_EDITION{EditionKind::Text, nullptr, nullptr};
constexpr Edition GRAPHICS_EDITION{EditionKind::Graphics, nullptr, nullptr};

using Rows = std::vector<std::string>;

// Builds the form that screenText is compared with: blank rows inside the page are kept, line
// breaks at its end are dropped. If there is nothing but line breaks, find_last_not_of gives npos,
// npos + 1 wraps to 0, and the result is empty.
std::string joined(const Rows& rows) {
    std::string out;
    for (const std::string& row : rows) out += row + '\n';
    out.erase(out.find_last_not_of('\n') + 1);
    return out;
}

// One list serves both editions, as the German text does not differ between them. The empty
// strings are blank rows and count towards the cursor row: 13 entries put the cursor on row 14.
const Rows GERMAN_INSTRUCTIONS = {
    "Anleitung zu Plumpsturm (c) 1999 von Quorvane",
    "",
    "Plumpsturm wird auf einem Spielfeld 7 mal 5 gespielt.",
    "Ziel des Spiels ist es (wie der Name schon sagt), 4 Münzen in",
    "einer Reihe zu legen (horizontal, vertikal oder diagonal).",
    "Die Münzen werden durch Angabe der Zahl unter der Spalte reingelegt.",
    "Hinweis1: Die Münzen fallen immer auf die unterst mögliche Etage.",
    "Hinweis2: Ein angefangenes Spiel kann mit \"q\" beendet werden",
    "",
    "Zeichenerklärung:",
    "0    = hier liegt keine Münze",
    "1    = hier liegt eine Münze von Spieler 1",
    "2    = hier liegt eine Münze von Spieler 2",
};

// The editions differ in the second hint alone, so that row is the parameter. The wording is
// compared exactly, its odd spelling included, and the order matters too: other tests look for the
// first hint on row 8.
Rows englishInstructions(const char* hint2) {
    return {
        "Instructions for Drobbletop (c) 1999 by Quorvane",
        "",
        "Drobbletop has to be played on a 7 by 5-field.",
        "Object of this game is (like the game-name) to place four coins",
        "in one row (horizontal, vertical or diagonal).",
        "Coins are placed by input of the number under the column where",
        "do you want to place it.",
        "Hint1: The coins fall down to the underst layer where´s no coin.",
        hint2,
        "",
        "Declaration:",
        "0    = no coin",
        "1    = coin from player 1",
        "2    = coin from player 2",
    };
}

const Rows GERMAN_CREDITS = {
    "Diese Seite haben wir uns, den noch sehr unerfahrenen Entwicklern dieses",
    "Programms gewidmet. Unten findet ihr eine E-Mail Adresse, an die ihr eure",
    "Ideen, Vorschläge, Wünsche und vielleicht auch eure Beschwerden schicken",
    "könnt. Wir wünschen euch noch viel Spaß mit unserem Spiel",
    "",
    "                      PLUMPSTURM",
    "",
    "Programmierung: Ansgar Pelletwick",
    "",
    "Quorvane ist (06.01.99):",
    " Ansgar Pelletwick",
    " Mirela Quastelhain",
    " Oswin Knuffelgrat",
    "",
    "Brief:    Quorvane, Kieselweg 12, 00000 Erfundenhausen",
    "Homepage: http://www.quorvane.example/deutsch/",
    "E-Mail:   team@quorvane.example",
    "",
    "Danksagungen: an Spielhaus Wendelfink für das Brettspiel \"Klickerkaskade\"",
    "              an Hubertus Zwirbelmoos für seine Unterstützung",
};

// The third row is the parameter because the graphics edition ends it with a full stop and the
// text edition does not.
Rows englishCredits(const char* line3) {
    return {
        "This page have we dedicated to us, still very inexperienced programmers",
        "of this game. Below you can find our E-Mail address where you can send your",
        line3,
        "We wish you much fun with our game",
        "",
        "                      DROBBLETOP",
        "",
        "Programming: Ansgar Pelletwick",
        "",
        "Quorvane is (01.06.99):",
        " Ansgar Pelletwick",
        " Mirela Quastelhain",
        " Oswin Knuffelgrat",
        "",
        "Mail:     Quorvane, Kieselweg 12, 00000 Erfundenhausen",
        "Homepage: http://www.quorvane.example/english/",
        "E-Mail:   team@quorvane.example",
        "",
        "Thanks to: Spielhaus Wendelfink for the board game \"Klickerkaskade\"",
        "           Hubertus Zwirbelmoos for his support",
    };
}

// The function pointer lets one loop run both pages, since showInstructions and showCredits take
// the same arguments. `edition` points to one of the constants above, which outlive the cases.
struct PageCase {
    const char* name;
    void (*show)(Language, const Edition&);
    Language language;
    const Edition* edition;
    Rows rows;
};

// Two pages in two languages and two editions make eight cases. A new page or edition added here
// is covered by each test that loops over this list.
std::vector<PageCase> everyPage() {
    return {
        {"German instructions, text", showInstructions, Language::German, &TEXT_EDITION,
         GERMAN_INSTRUCTIONS},
        {"German instructions, graphics", showInstructions, Language::German, &GRAPHICS_EDITION,
         GERMAN_INSTRUCTIONS},
        {"English instructions, text", showInstructions, Language::English, &TEXT_EDITION,
         englishInstructions("Hint2: A started game can be ended by input of \"q\"")},
        {"English instructions, graphics", showInstructions, Language::English,
         &GRAPHICS_EDITION, englishInstructions("Hint2: A started game can be killed by typing in \"q\"")},
        {"German credits, text", showCredits, Language::German, &TEXT_EDITION, GERMAN_CREDITS},
        {"German credits, graphics", showCredits, Language::German, &GRAPHICS_EDITION,
         GERMAN_CREDITS},
        {"English credits, text", showCredits, Language::English, &TEXT_EDITION,
         englishCredits("ideas, suggestions, requests and maybe your complaints, too")},
        {"English credits, graphics", showCredits, Language::English, &GRAPHICS_EDITION,
         englishCredits("ideas, suggestions, requests and maybe your complaints, too.")},
    };
}

// Fills every row with text and leaves the cursor mid-screen, as an earlier screen would.
void scribbleOverTheScreen() {
    // The text has 59 characters and so stays within its row; a longer one that wrapped on the
    // bottom row would scroll the screen.
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        moveCursor(1, row);
        writeText("#################### an earlier screen ####################");
    }
    // A page that did not move the cursor to the top left first would start writing here, and the
    // comparison of the screen would fail.
    moveCursor(30, 12);
}

TEST(Pages, ShowExactlyTheirLinesInEachLanguageAndEdition) {
    for (const PageCase& page : everyPage()) {
        SCOPED_TRACE(page.name);
        // A new host for each page starts its count of keys at zero, which the check for exactly
        // one key read relies on.
        ScriptedHost host;
        scribbleOverTheScreen();
        // The key has to be in the script before the call, because the page waits for it inside
        // show.
        host.type("x");
        page.show(page.language, *page.edition);
        EXPECT_EQ(host.keysRead(), 1u);
        EXPECT_EQ(screenText(textScreen()), joined(page.rows));
        EXPECT_EQ(textScreen().cursorColumn, 1);
        // The cursor ends on the row after the last line: row 15 for the 14 rows of the English
        // instructions, row 21 for the 20 rows of the credits.
        EXPECT_EQ(textScreen().cursorRow, static_cast<int>(page.rows.size()) + 1);
    }
}

TEST(Pages, TheAcuteAccentIsItsOwnCodePageCharacter) {
    ScriptedHost host;
    host.type("x");
    showInstructions(Language::English, TEXT_EDITION);
    const std::string_view before = "Hint1: The coins fall down to the underst layer where";
    // The text before the accent is 53 plain ASCII characters, so its size in bytes is also its
    // width and the accent stands in column 54. In this source the accent takes two bytes, on the
    // screen a single cell.
    EXPECT_EQ(cellAt(textScreen(), static_cast<int>(before.size()) + 1, 8).character, 0xEF);
}

TEST(Pages, FitOnTheScreenWithinTwentyRowsOfAtMostSeventyFiveCharacters) {
    for (const PageCase& page : everyPage()) {
        SCOPED_TRACE(page.name);
        ScriptedHost host;
        host.type("x");
        page.show(page.language, *page.edition);
        for (int row = 1; row <= SCREEN_ROWS; ++row) {
            int lastUsed = 0;
            // The scan does not stop at the first blank, so lastUsed ends as the column of the
            // rightmost character, or 0 for a blank row.
            for (int column = 1; column <= SCREEN_COLUMNS; ++column)
                if (cellAt(textScreen(), column, row).character != ' ') lastUsed = column;
            // The limit is reached: the second row of the English credits has exactly 75
            // characters. Below row 20 the limit of 0 demands blank rows.
            EXPECT_LE(lastUsed, row <= 20 ? 75 : 0) << "row " << row;
        }
    }
}

TEST(Pages, WriteInTheConsolesCurrentColour) {
    for (const PageCase& page : everyPage()) {
        SCOPED_TRACE(page.name);
        ScriptedHost host;
        setTextColour(LIGHT_CYAN);
        // Read after the colour is set, so that it is the attribute the page finds when it starts.
        const Attribute before = textScreen().attribute;
        host.type("x");
        page.show(page.language, *page.edition);
        EXPECT_EQ(textScreen().attribute, before);
        int otherColour = 0;
        // Blank cells count as well, so clearing the screen must also use the current attribute.
        // The comparison adds 1 for each cell that differs, which gives one check for the whole
        // screen.
        for (const ScreenCell& cell : textScreen().cells) otherColour += cell.attribute != before;
        EXPECT_EQ(otherColour, 0);
    }
}

// Whatever ends a page, a menu key included, only ends the page: the menu comes back and
// waits for a key of its own.
TEST(Pages, AnyKeyEndsOnlyThePage) {
    const Rows englishMenu = {
        "Drobbletop (c) 1999 by Quorvane", "                    version 1.02VX-T", "",
        "_s_tart game", "_i_nstructions", "_c_redits", "_e_nd",
    };
    for (const char* page : {"i", "c"}) {
        for (const char* ending : {"c", "C", "i", "a", "e", "E", "s", "x", "q", "\r", "\x1b"}) {
            SCOPED_TRACE(testing::Message() << "page " << page << ", ending key " << int{*ending});
            RecordingHost recorder;
            ScriptedHost& host = recorder.host;
            // "e" chooses English, then come the page and the key that ends it. The "e" of "ex"
            // ends the program from the menu and "x" dismisses the farewell.
            host.type("e").type(page).type(ending).type("ex");
            GameState state{};
            EXPECT_EQ(recorder.runScript([&] { runProgram(state, TEXT_EDITION); }), 0);
            EXPECT_EQ(host.keysLeft(), 0u);
            // The five waits are language, menu, page, menu and farewell, so number 3, counted
            // from 0, is the menu after the page. An ending key that also acted on the menu would
            // change this sequence.
            ASSERT_EQ(recorder.waits().size(), 5u);
            EXPECT_EQ(screenText(recorder.textAt(3)), joined(englishMenu));
        }
    }
}

// A key without a character ends the page with its zero; its second code is then the
// menu's key (PgUp gives "I", Delete "S").
TEST(Pages, TheSecondCodeOfTheKeyThatEndsAPageIsTheNextMenuKey) {
    struct Case {
        const char* page;
        SpecialKey ending;
        // The keys still needed after the special key: "xex" leaves the instructions, chooses the
        // end and dismisses the farewell, while "ex" starts from the menu.
        const char* toTheEnd;
        std::string rowOneAfterThePage;
        // The menu has seven rows, so an empty row 8 shows that no message stands below it; on the
        // instructions row 8 is the first hint.
        std::string rowEightAfterThePage;
    };
    const std::string instructionsTitle = "Instructions for Drobbletop (c) 1999 by Quorvane";
    const std::string hint1 = "Hint1: The coins fall down to the underst layer where´s no coin.";
    const Case cases[] = {
        {"i", SpecialKey::PageUp, "xex", instructionsTitle, hint1},
        {"c", SpecialKey::PageUp, "xex", instructionsTitle, hint1},
        // The game returns at once without a board, and the menu is back.
        {"c", SpecialKey::Delete, "ex", "Drobbletop (c) 1999 by Quorvane", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", scan code "
                                        << int{scanCode(c.ending)});
        RecordingHost recorder;
        ScriptedHost& host = recorder.host;
        // The special key is one key of the script, and its second code is read without a wait.
        // Wait 3 therefore comes after the menu has acted on that code.
        host.type("e").type(c.page).press(c.ending).type(c.toTheEnd);
        GameState state{};
        EXPECT_EQ(recorder.runScript([&] { runProgram(state, TEXT_EDITION); }), 0);
        EXPECT_EQ(host.keysLeft(), 0u);
        // The number of waits depends on the case, six with PageUp and five with Delete, so this
        // only makes sure that number 3 exists before it is read.
        ASSERT_GE(recorder.waits().size(), 4u);
        EXPECT_EQ(rowText(recorder.textAt(3), 1), c.rowOneAfterThePage);
        EXPECT_EQ(rowText(recorder.textAt(3), 8), c.rowEightAfterThePage);
    }
}

}  // namespace
