// The lines of the instructions page and the credits page, in each language and edition.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "flow/edition_texts.h"
#include "flow/language.h"
#include "platform/codepage.h"

// One line of a page as each edition shows it; all but two lines are the same in both.
using PageLine = ByEdition;

// A page's lines in each language, German first.
using PageByLanguage = std::array<std::span<const PageLine>, 2>;

// The instructions page opens with this title and the maker's notice, as the menu does.
inline constexpr ByLanguage INSTRUCTIONS_TITLE = {
    "Anleitung zu Plumpsturm"_cp850,
    "Instructions for Drobbletop"_cp850,
};

// The instructions below the title line.
inline constexpr std::array<PageLine, 12> GERMAN_INSTRUCTIONS = {{
    inBothEditions(""_cp850),
    inBothEditions("Plumpsturm wird auf einem Spielfeld 7 mal 5 gespielt."_cp850),
    inBothEditions("Ziel des Spiels ist es (wie der Name schon sagt), 4 Münzen in"_cp850),
    inBothEditions("einer Reihe zu legen (horizontal, vertikal oder diagonal)."_cp850),
    inBothEditions("Die Münzen werden durch Angabe der Zahl unter der Spalte reingelegt."_cp850),
    inBothEditions("Hinweis1: Die Münzen fallen immer auf die unterst mögliche Etage."_cp850),
    inBothEditions("Hinweis2: Ein angefangenes Spiel kann mit \"q\" beendet werden"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Zeichenerklärung:"_cp850),
    inBothEditions("0    = hier liegt keine Münze"_cp850),
    inBothEditions("1    = hier liegt eine Münze von Spieler 1"_cp850),
    inBothEditions("2    = hier liegt eine Münze von Spieler 2"_cp850),
}};

// One line more than the German page, because the sentence about placing a coin runs over two
// entries. The length stands in the type: with more entries than 13 the array does not compile,
// while with fewer the remainder is value-initialised and writeLines still ends a line for each.
// The empty first entry sets the text off from the title line that showInstructions writes before
// it. The hint about ending a game is the one entry here with a wording per edition; its "q" has
// to match the lower-case key that playPass tests for.
inline constexpr std::array<PageLine, 13> ENGLISH_INSTRUCTIONS = {{
    inBothEditions(""_cp850),
    inBothEditions("Drobbletop has to be played on a 7 by 5-field."_cp850),
    inBothEditions("Object of this game is (like the game-name) to place four coins"_cp850),
    inBothEditions("in one row (horizontal, vertical or diagonal)."_cp850),
    inBothEditions("Coins are placed by input of the number under the column where"_cp850),
    inBothEditions("do you want to place it."_cp850),
    inBothEditions("Hint1: The coins fall down to the underst layer where´s no coin."_cp850),
    {"Hint2: A started game can be ended by input of \"q\""_cp850,
     "Hint2: A started game can be killed by typing in \"q\""_cp850},
    inBothEditions(""_cp850),
    inBothEditions("Declaration:"_cp850),
    inBothEditions("0    = no coin"_cp850),
    inBothEditions("1    = coin from player 1"_cp850),
    inBothEditions("2    = coin from player 2"_cp850),
}};

// linesIn indexes this with the number of the Language, so the order must follow the enum: German
// is 0 and gives 12 lines, English is 1 and gives 13. The spans let pages of different length
// share one type. They only point at the arrays above, which exist for the whole run, so nothing
// is copied and a changed line needs no change here.
inline constexpr PageByLanguage INSTRUCTIONS = {GERMAN_INSTRUCTIONS, ENGLISH_INSTRUCTIONS};

// The makers, their addresses and the thanks. Lines 15 to 17 put their values in column 11;
// the last line puts the name under the first character after the label above it.
inline constexpr std::array<PageLine, 20> GERMAN_CREDITS = {{
    inBothEditions("Diese Seite haben wir uns, den noch sehr unerfahrenen Entwicklern dieses"_cp850),
    inBothEditions("Programms gewidmet. Unten findet ihr eine E-Mail Adresse, an die ihr eure"_cp850),
    inBothEditions("Ideen, Vorschläge, Wünsche und vielleicht auch eure Beschwerden schicken"_cp850),
    inBothEditions("könnt. Wir wünschen euch noch viel Spaß mit unserem Spiel"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("                      PLUMPSTURM"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Programmierung: Ansgar Pelletwick"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Quorvane ist (06.01.99):"_cp850),
    inBothEditions(" Ansgar Pelletwick"_cp850),
    inBothEditions(" Mirela Quastelhain"_cp850),
    inBothEditions(" Oswin Knuffelgrat"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Brief:    Quorvane, Kieselweg 12, 00000 Erfundenhausen"_cp850),
    inBothEditions("Homepage: http://www.quorvane.example/deutsch/"_cp850),
    inBothEditions("E-Mail:   team@quorvane.example"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Danksagungen: an Spielhaus Wendelfink für das Brettspiel \"Klickerkaskade\""_cp850),
    inBothEditions("              an Hubertus Zwirbelmoos für seine Unterstützung"_cp850),
}};

// The entries are written as they stand, so blanks inside the strings do all the aligning. "Mail:"
// takes 5 blanks, "Homepage:" 1 and "E-Mail:" 3, each making 10 characters before the value.
// "Thanks to: " is 11 characters long, hence the 11 blanks that open the last entry, where the
// German page needs 14; a reworded label needs its blanks counted again. The two wordings of the
// third entry differ only in the closing full stop.
inline constexpr std::array<PageLine, 20> ENGLISH_CREDITS = {{
    inBothEditions("This page have we dedicated to us, still very inexperienced programmers"_cp850),
    inBothEditions("of this game. Below you can find our E-Mail address where you can send your"_cp850),
    {"ideas, suggestions, requests and maybe your complaints, too"_cp850,
     "ideas, suggestions, requests and maybe your complaints, too."_cp850},
    inBothEditions("We wish you much fun with our game"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("                      DROBBLETOP"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Programming: Ansgar Pelletwick"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Quorvane is (01.06.99):"_cp850),
    inBothEditions(" Ansgar Pelletwick"_cp850),
    inBothEditions(" Mirela Quastelhain"_cp850),
    inBothEditions(" Oswin Knuffelgrat"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Mail:     Quorvane, Kieselweg 12, 00000 Erfundenhausen"_cp850),
    inBothEditions("Homepage: http://www.quorvane.example/english/"_cp850),
    inBothEditions("E-Mail:   team@quorvane.example"_cp850),
    inBothEditions(""_cp850),
    inBothEditions("Thanks to: Spielhaus Wendelfink for the board game \"Klickerkaskade\""_cp850),
    inBothEditions("           Hubertus Zwirbelmoos for his support"_cp850),
}};

// The same order by Language as for the instructions. Both pages have 20 lines, but nothing relies
// on that, since writeLines takes the length from the span. showCredits writes no title line
// first, so the game's name has to be among the lines themselves.
inline constexpr PageByLanguage CREDITS = {GERMAN_CREDITS, ENGLISH_CREDITS};
