// Tests that the soak's and the fuzzers' checks of the screens catch what they are for
// against the computer: the colours it takes, and its turn as the text edition's own view
// shows it at its pause, in either language.
#include "tests/soak/screen_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "apps/editions.h"
#include "platform/scripted/scripted_host.h"

namespace {

// Null means the check passed, and a std::string must not be built from a null pointer; as
// strings, the two sides are also compared by their text, not by address.
std::string said(const char* broken) { return broken ? broken : "all holds"; }

TEST(ScreenChecks, TheColoursAreTwoOfTheTableAndTheComputersTheFirstOneFree) {
    const struct {
        Colour one, two;
        std::uint8_t computer;  // 0: two people
        // Null where the colours hold. With {3, 2, 2} player 1 left colour 1 free, so the computer
        // owed 1, not 2; with {1, 3, 2} colour 1 was gone, so it owed 2.
        const char* broken;
    } cases[] = {
        {3, 5, 0, nullptr},
        {9, 1, 0, nullptr},
        {4, 4, 0, "the players' colours are not two different ones of the table"},
        {0, 2, 0, "the players' colours are not two different ones of the table"},
        {2, 10, 0, "the players' colours are not two different ones of the table"},
        {3, 1, 2, nullptr},
        {1, 2, 2, nullptr},
        {3, 2, 2, "the computer took another colour than the first one free"},
        {1, 3, 2, "the computer took another colour than the first one free"},
        {1, 7, 1, nullptr},
        {2, 1, 1, "the computer took another colour than the first one free"},
    };
    const TextScreen screen;
    for (const auto& c : cases) {
        GameState state;
        // At move 0 checkScreens skips the colours, and the broken cases would pass.
        state.moveNumber = 1;
        state.playerColour = {c.one, c.two};
        // The null graphics screen ends the check right after the colours, so no board has to be
        // drawn.
        EXPECT_EQ(said(checkScreens(state, EditionKind::Graphics, c.computer, {&screen, nullptr})), said(c.broken))
            << int{c.one} << " and " << int{c.two} << ", the computer " << int{c.computer};
    }
}

TEST(ScreenChecks, TheComputersTurnIsNamedOnTheTextScreenInEitherLanguage) {
    for (const Language language : {Language::English, Language::German}) {
        for (const std::string_view name : {std::string_view("Computer"), std::string_view("Ann")}) {
            ScriptedHost host;
            GameState state;
            state.board[0] = 1;
            state.moveNumber = 2;
            // The check looks for the literal "Computer" on row 15 and does not read this field,
            // so "Ann" must fail.
            state.nameOnMove.assign(name);
            const Edition edition = textEdition({});
            // The grid is compared before the turn line; undrawn, it would fail first and hide the
            // result for the name.
            edition.view->drawBoard(state);
            edition.view->showStatus(state, language, 2);
            EXPECT_EQ(said(checkScreensAtPause(state, EditionKind::Text, shownScreens())),
                      said(name == "Computer" ? nullptr : "the computer's turn does not name it"))
                << name << (language == Language::German ? " in German" : " in English");
        }
    }
}

}  // namespace
