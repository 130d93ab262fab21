// The texts of the colour selection: heading, prompts, messages and the colour table with
// the text colour of each of its pieces.
#pragma once

#include <array>
#include <string_view>

#include "frontend/language.h"
#include "platform/codepage.h"
#include "platform/colour.h"

inline constexpr ByLanguage COLOUR_HEADING = {
    "Welche Farben wollt ihr benutzen?"_cp850,
    "Which colors do you want to use?"_cp850,
};

// The prompts end with a blank.
inline constexpr std::array<ByLanguage, 2> COLOUR_PROMPTS = {{
    {"Deine Farbe Spieler 1 ? "_cp850, "Your color player 1 ? "_cp850},
    {"Deine Farbe Spieler 2 ? "_cp850, "Your color player 2 ? "_cp850},
}};

// The backquote is part of the English text.
inline constexpr ByLanguage NO_COLOUR_MESSAGE = {
    "Farbe existiert nicht!"_cp850,
    "Color doesn`t exist!"_cp850,
};
inline constexpr ByLanguage TAKEN_COLOUR_MESSAGE = {
    "Diese Farbe ist schon im Besitz von Spieler 1!"_cp850,
    "This color is already in use of player 1!"_cp850,
};

// One piece of the colour table, written in its own text colour; the last piece of each
// line ends it. Each colour's name is written in that colour; the separators, the numbers
// and light gray's own name are light gray.
struct TablePiece {
    Colour colour;
    std::string_view text;
    bool endsLine = false;
};
inline constexpr std::size_t TABLE_PIECES = 16;
using ColourTable = std::array<TablePiece, TABLE_PIECES>;

// Two entries a line: the first one's "=" in column 11, its digit in 13, the separator in
// 15; the second one's name from column 17, its "=" in 30 and its digit in 32.
inline constexpr ColourTable GERMAN_COLOUR_TABLE = {{
    {BLUE, "Blau"_cp850}, {LIGHT_GRAY, "      = 1 ║ "_cp850},
    {BROWN, "Braun"_cp850}, {LIGHT_GRAY, "        = 6"_cp850, true},
    {GREEN, "Grün "_cp850}, {LIGHT_GRAY, "     = 2 ║ Hellgrau     = 7"_cp850, true},
    {CYAN, "Cyan"_cp850}, {LIGHT_GRAY, "      = 3 ║ "_cp850},
    {DARK_GRAY, "Dunkelgrau"_cp850}, {LIGHT_GRAY, "   = 8"_cp850, true},
    {RED, "Rot"_cp850}, {LIGHT_GRAY, "       = 4 ║ "_cp850},
    {LIGHT_BLUE, "Hellblau "_cp850}, {LIGHT_GRAY, "    = 9"_cp850, true},
    {MAGENTA, "Magenta"_cp850}, {LIGHT_GRAY, "   = 5 ║"_cp850, true},
}};
inline constexpr ColourTable ENGLISH_COLOUR_TABLE = {{
    {BLUE, "Blue"_cp850}, {LIGHT_GRAY, "      = 1 ║ "_cp850},
    {BROWN, "Brown"_cp850}, {LIGHT_GRAY, "        = 6"_cp850, true},
    {GREEN, "Green"_cp850}, {LIGHT_GRAY, "     = 2 ║ LightGray    = 7"_cp850, true},
    {CYAN, "Cyan"_cp850}, {LIGHT_GRAY, "      = 3 ║ "_cp850},
    {DARK_GRAY, "DarkGray"_cp850}, {LIGHT_GRAY, "     = 8"_cp850, true},
    {RED, "Red"_cp850}, {LIGHT_GRAY, "       = 4 ║ "_cp850},
    {LIGHT_BLUE, "LightBlue"_cp850}, {LIGHT_GRAY, "    = 9"_cp850, true},
    {MAGENTA, "Magenta"_cp850}, {LIGHT_GRAY, "   = 5 ║"_cp850, true},
}};
inline constexpr std::array<ColourTable, 2> COLOUR_TABLES = {GERMAN_COLOUR_TABLE, ENGLISH_COLOUR_TABLE};
