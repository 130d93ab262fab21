// The language prompt, the main menu and the farewell, run on the recording host.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "flow/front_door.h"
#include "platform/codepage.h"
#include "platform/graphics_device.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/text_console.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_text.h"

namespace {

// Both pointers are null here, so choosing the start of a game leads straight back to the menu.
// The cases that press "s", "S" or Delete count on that.
constexpr Edition TEXT_EDITION{EditionKind::Text, nullptr, nullptr};
constexpr Edition GRAPHICS_EDITION{EditionKind::Graphics, nullptr, nullptr};
const Edition* const EDITIONS[] = {&TEXT_EDITION, &GRAPHICS_EDITION};

// The key at the language prompt that chooses each language.
const char* languageKey(Language language) { return language == Language::English ? "e" : "d"; }
const Language LANGUAGES[] = {Language::German, Language::English};

// One run of the program on the recording host.
struct Session : RecordingHost {
    GameState state{};

    // The state belongs to the Session, and every case builds a new Session, so no board, screen
    // or unread key carries over from one case to the next.
    int run(const Edition& edition) {
        return runScript([&] { runProgram(state, edition); });
    }
};

// Every row gets a line break, then all line breaks at the end are cut: "a", "", "b", "" becomes
// "a", an empty line, "b". Empty rows in the middle stay. If there is nothing but line breaks,
// find_last_not_of gives npos, npos + 1 wraps to 0, and the result is empty.
std::string joined(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& row : rows) out += row + '\n';
    out.erase(out.find_last_not_of('\n') + 1);
    return out;
}

// The letter between underscores is the key of that choice, and the underscores are part of the
// text compared with screenText. Only the second row depends on the edition. Anything but English
// gets the German rows.
std::vector<std::string> menuRows(Language language, EditionKind kind) {
    const bool graphics = kind == EditionKind::Graphics;
    if (language == Language::English)
        return {"Drobbletop (c) 1999 by Quorvane",
                graphics ? "                    version 1.15VX-G"
                         : "                    version 1.02VX-T",
                "",
                "_s_tart game",
                "_i_nstructions",
                "_c_redits",
                "_e_nd"};
    return {"Plumpsturm (c) 1999 von Quorvane",
            graphics ? "                        Version 1.15VX-G"
                     : "                        Version 1.02VX-T",
            "",
            "_S_piel starten",
            "_A_nleitung",
            "_C_redits",
            "_E_nde"};
}

std::string menuScreen(Language language, EditionKind kind) {
    return joined(menuRows(language, kind));
}

// The message is the eighth row, directly below the seven of the menu, which is why the cursor is
// expected in row 9 while it shows.
std::string wrongInputScreen(Language language, EditionKind kind) {
    std::vector<std::string> rows = menuRows(language, kind);
    rows.push_back(language == Language::English ? "wrong input" : "falsche Eingabe");
    return joined(rows);
}

std::string farewellText(Language language) {
    return language == Language::English
               ? "Thank you for playing our game! See you later..."
               : "Danke, dass ihr unser Spiel gespielt habt! Bis später...";
}

// Rows 1 and 8 tell the menu, the two pages and the farewell apart.
struct Fingerprint {
    // The menu has the same row 1 with and without the wrong-input message; only row 8, empty or
    // holding the message, tells the two apart.
    std::string row1;
    std::string row8;
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};
// GoogleTest prints a failed comparison through this operator; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Fingerprint& f) {
    return out << "[" << f.row1 << " | " << f.row8 << "]";
}
Fingerprint fingerprintOf(const TextScreen& screen) { return {rowText(screen, 1), rowText(screen, 8)}; }

// Row 8 is empty because the menu ends at row 7. The text edition's rows serve for both editions,
// since row 1 is the same in both.
Fingerprint menuFingerprint(Language language) {
    return {menuRows(language, EditionKind::Text)[0], ""};
}
// Both rows are compared whole, character for character, so the wording and punctuation here must
// stay exactly as the page shows them.
Fingerprint instructionsFingerprint(Language language) {
    if (language == Language::English)
        return {"Instructions for Drobbletop (c) 1999 by Quorvane",
                "Hint1: The coins fall down to the underst layer where´s no coin."};
    return {"Anleitung zu Plumpsturm (c) 1999 von Quorvane",
            "Hinweis2: Ein angefangenes Spiel kann mit \"q\" beendet werden"};
}
Fingerprint creditsFingerprint(Language language) {
    if (language == Language::English)
        return {"This page have we dedicated to us, still very inexperienced programmers",
                "Programming: Ansgar Pelletwick"};
    return {"Diese Seite haben wir uns, den noch sehr unerfahrenen Entwicklern dieses",
            "Programmierung: Ansgar Pelletwick"};
}
Fingerprint farewellFingerprint(Language language) { return {farewellText(language), ""}; }

TEST(LanguagePrompt, OnlyTheLetterEChoosesEnglish) {
    struct Case {
        const char* name;
        // With the flag true the code is a scan code of a key without a character; with false it
        // is the character itself.
        KeyPress key;
        Language expected;
    };
    // Alt+E belongs to the letter E but arrives without a character, so it must choose German like
    // F1 does.
    const Case cases[] = {
        {"e", {'e', false}, Language::English},
        {"E", {'E', false}, Language::English},
        {"d", {'d', false}, Language::German},
        {"D", {'D', false}, Language::German},
        {"x", {'x', false}, Language::German},
        {"1", {'1', false}, Language::German},
        {"Enter", {ENTER_KEY, false}, Language::German},
        {"Escape", {ESCAPE_KEY, false}, Language::German},
        {"F1", {scanCode(SpecialKey::F1), true}, Language::German},
        {"Alt+E", {altScanCode('e').value(), true}, Language::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // chooseLanguage is given no host, so the Session has to exist, with its key queued,
        // before the call.
        Session session;
        session.host.pressRaw(c.key);
        EXPECT_EQ(chooseLanguage(), c.expected);
        // Exactly one wait shows that the prompt takes the first key as the answer and does not
        // ask again after a key it doesn't name.
        ASSERT_EQ(session.waits().size(), 1u);
        EXPECT_EQ(screenText(session.textAt(0)), "_D_eutsch / _e_nglish");
        EXPECT_EQ(session.textAt(0).cursorColumn, 1);
        EXPECT_EQ(session.textAt(0).cursorRow, 2);
    }
}

TEST(MainMenu, ShowsTheSevenLinesOfItsLanguageAndEdition) {
    for (const Edition* edition : EDITIONS) {
        for (Language language : LANGUAGES) {
            SCOPED_TRACE(testing::Message() << "graphics " << isGraphics(*edition) << ", english "
                                            << (language == Language::English));
            Session session;
            // The language key answers the prompt, "e" ends the menu and "x" answers the farewell.
            // That makes three waits: 0 is the prompt, 1 the menu, 2 the farewell.
            session.host.type(languageKey(language)).type("ex");
            EXPECT_EQ(session.run(*edition), 0);
            ASSERT_EQ(session.waits().size(), 3u);
            const TextScreen& menu = session.textAt(1);
            EXPECT_EQ(screenText(menu), menuScreen(language, edition->kind));
            EXPECT_EQ(menu.cursorColumn, 1);
            EXPECT_EQ(menu.cursorRow, 8);
            EXPECT_EQ(screenText(textScreen()), farewellText(language));
        }
    }
}

// Each choice, in either language's initials, then whatever it takes to end the run.
TEST(MainMenu, KeysActTheSameInBothLanguagesAndEditions) {
    struct Case {
        const char* keys;
        const char* toTheEnd;
        // A function instead of a finished value, because the expected screen depends on the
        // language of the inner loop.
        Fingerprint (*next)(Language);
    };
    // The second string holds the keys still needed after the choice. A page takes "x" to leave
    // it, then "e" and "x" for the menu and the farewell; after "e" the farewell is already
    // showing, so one key is enough.
    const Case cases[] = {
        {"sS", "ex", menuFingerprint},  // the game returns at once without a board
        {"iIaA", "xex", instructionsFingerprint},
        {"cC", "xex", creditsFingerprint},
        {"eE", "x", farewellFingerprint},
    };
    for (const Case& c : cases) {
        for (const char* key = c.keys; *key != '\0'; ++key) {
            for (Language language : LANGUAGES) {
                for (const Edition* edition : EDITIONS) {
                    SCOPED_TRACE(testing::Message() << "key " << *key << ", english "
                                                    << (language == Language::English)
                                                    << ", graphics " << isGraphics(*edition));
                    Session session;
                    // The length 1 matters: the bare pointer would type the rest of the string
                    // too, "sS" instead of "s".
                    session.host.type(languageKey(language)).type({key, 1}).type(c.toTheEnd);
                    EXPECT_EQ(session.run(*edition), 0);
                    EXPECT_EQ(session.host.keysLeft(), 0u);
                    // The number of waits differs by choice: 3 for the end, 4 for a game, 5 for a
                    // page. Wait 2 is the first screen after the choice in each of them.
                    ASSERT_GE(session.waits().size(), 3u);
                    EXPECT_EQ(fingerprintOf(session.textAt(2)), c.next(language));
                    EXPECT_EQ(screenText(textScreen()), farewellText(language));
                }
            }
        }
    }
}

TEST(MainMenu, AnyOtherCharacterIsAnsweredWithTheWrongInputMessage) {
    // Some of these letters mean something elsewhere, such as "d" at the language prompt or "q"
    // during a game, but must count as wrong in the menu.
    const std::string_view wrongKeys[] = {"x", "d", "q", "n", "1", " ", "\r", "\x1b", "\x08",
                                          "ä"_cp850};
    for (std::string_view wrong : wrongKeys) {
        for (Language language : LANGUAGES) {
            SCOPED_TRACE(testing::Message() << "key " << toUtf8(wrong) << ", english "
                                            << (language == Language::English));
            Session session;
            // After the wrong key, "x" dismisses the message, "e" ends the menu and "x" leaves the
            // farewell. The five waits are prompt, menu, message, menu, farewell.
            session.host.type(languageKey(language)).type(wrong).type("xex");
            EXPECT_EQ(session.run(TEXT_EDITION), 0);
            EXPECT_EQ(session.host.keysLeft(), 0u);
            ASSERT_EQ(session.waits().size(), 5u);
            const TextScreen& message = session.textAt(2);
            EXPECT_EQ(screenText(message), wrongInputScreen(language, EditionKind::Text));
            EXPECT_EQ(message.cursorColumn, 1);
            EXPECT_EQ(message.cursorRow, 9);
            // Comparing the whole screen also shows that the message is gone once the menu is
            // back.
            EXPECT_EQ(screenText(session.textAt(3)), menuScreen(language, EditionKind::Text));
        }
    }
}

// The key after the message only dismisses it, even when it is a menu key.
TEST(MainMenu, TheKeyThatDismissesTheMessageIsNoChoice) {
    for (const char* dismiss : {"s", "S", "e", "E", "c", "i", "a"}) {
        SCOPED_TRACE(dismiss);
        Session session;
        // If a dismissing "e" also counted as a choice, the farewell would take the next "e" and
        // the last "x" would be left over; a dismissing "i" would put the instructions at wait 3
        // instead of the menu.
        session.host.type("e").type("x").type(dismiss).type("ex");
        EXPECT_EQ(session.run(TEXT_EDITION), 0);
        EXPECT_EQ(session.host.keysLeft(), 0u);
        ASSERT_EQ(session.waits().size(), 5u);
        EXPECT_EQ(screenText(session.textAt(3)), menuScreen(Language::English, EditionKind::Text));
        EXPECT_EQ(screenText(textScreen()), farewellText(Language::English));
    }
}

// A key without a character is two keys: its zero is the wrong key, and its second code
// dismisses the message at once, whatever menu letter it equals (Delete "S", PgUp "I").
TEST(MainMenu, AKeyWithoutACharacterIsWrongAndItsSecondCodeDismissesTheMessage) {
    const SpecialKey keys[] = {SpecialKey::Delete, SpecialKey::PageUp, SpecialKey::Insert,
                               SpecialKey::F1, SpecialKey::Left};
    for (SpecialKey key : keys) {
        for (Language language : LANGUAGES) {
            SCOPED_TRACE(testing::Message() << "scan code " << int{scanCode(key)} << ", english "
                                            << (language == Language::English));
            Session session;
            session.host.type(languageKey(language)).press(key).type("ex");
            EXPECT_EQ(session.run(TEXT_EDITION), 0);
            EXPECT_EQ(session.host.keysLeft(), 0u);
            // One wait fewer than for a wrong character: the second code is already there when the
            // message asks for a key, so the program never waits on that screen and wait 2 is the
            // menu again.
            ASSERT_EQ(session.waits().size(), 4u);
            EXPECT_EQ(screenText(session.textAt(2)), menuScreen(language, EditionKind::Text));
            EXPECT_EQ(screenText(textScreen()), farewellText(language));
        }
    }
}

// At the language prompt a key without a character chooses German with its zero, and
// its second code is the first menu key.
TEST(LanguagePrompt, TheSecondCodeOfAKeyWithoutACharacterIsTheFirstMenuKey) {
    struct Case {
        SpecialKey key;
        const char* toTheEnd;
        Fingerprint firstAfterThePrompt;
    };
    // The menu's title with the message in row 8, as the screen stands when the wrong key has been
    // read but not yet dismissed.
    const Fingerprint germanWrongInput{menuFingerprint(Language::German).row1, "falsche Eingabe"};
    const Case cases[] = {
        // "S": a game, which returns at once without a board, then the menu again.
        {SpecialKey::Delete, "ex", menuFingerprint(Language::German)},
        // "I": the instructions page.
        {SpecialKey::PageUp, "xex", instructionsFingerprint(Language::German)},
        // ";": the wrong-input message.
        {SpecialKey::F1, "xex", germanWrongInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{scanCode(c.key)});
        Session session;
        // The zero answers the prompt and the second code is ready when the menu reads its key, so
        // the first menu causes no wait. Wait 1 is therefore already the screen that the second
        // code led to.
        session.host.press(c.key).type(c.toTheEnd);
        EXPECT_EQ(session.run(TEXT_EDITION), 0);
        EXPECT_EQ(session.host.keysLeft(), 0u);
        ASSERT_GE(session.waits().size(), 2u);
        EXPECT_EQ(fingerprintOf(session.textAt(1)), c.firstAfterThePrompt);
        EXPECT_EQ(screenText(textScreen()), farewellText(Language::German));
    }
}

TEST(Farewell, ClearsTheScreenShowsItsTextWaitsForAKeyAndEndsWithZero) {
    // The graphics edition is run here without an open graphics screen, so farewell must also cope
    // when there is none to close.
    for (const Edition* edition : EDITIONS) {
        for (Language language : LANGUAGES) {
            SCOPED_TRACE(testing::Message() << "graphics " << isGraphics(*edition) << ", english "
                                            << (language == Language::English));
            Session session;
            // Text away from the top left corner, which the farewell would not overwrite by
            // itself; it would show up in the comparison if the screen were not cleared.
            moveCursor(20, 12);
            writeText("left over from before");
            // A key without a character must be enough as well; a single wait is expected for it.
            session.host.pressRaw({scanCode(SpecialKey::F10), true});
            EXPECT_EQ(session.runScript([&] { farewell(language, *edition); }), 0);
            ASSERT_EQ(session.waits().size(), 1u);
            EXPECT_EQ(screenText(session.textAt(0)), farewellText(language));
            EXPECT_EQ(session.textAt(0).cursorColumn, 1);
            EXPECT_EQ(session.textAt(0).cursorRow, 2);
            EXPECT_EQ(screenText(textScreen()), farewellText(language));
        }
    }
}

TEST(Farewell, GraphicsEditionClosesTheGraphicsScreenBeforeItsText) {
    Session session;
    openGraphics(" ");
    // Without this check the test for a closed graphics screen below would also pass if the device
    // had never opened.
    ASSERT_TRUE(graphicsIsOpen()) << "the graphics device did not open";
    session.host.type("x");
    EXPECT_EQ(session.runScript([&] { farewell(Language::English, GRAPHICS_EDITION); }), 0);
    ASSERT_EQ(session.waits().size(), 1u);
    // The mode is recorded at the moment of the wait, so this shows that the graphics screen was
    // closed before the farewell asked for its key, not just by the end of the run.
    EXPECT_FALSE(session.waits()[0].graphics);
    EXPECT_EQ(screenText(session.textAt(0)), farewellText(Language::English));
}

}  // namespace
