// The texts of the colour selection: heading, prompts, messages and the colour table with
// the text colour of each of its pieces.
#pragma once

#include <array>
#include <string_view>

#include "flow/language.h"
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
// line ends it. Each colour's name is a piece of its own, written in that colour (light
// gray's, like the separators and the numbers, in light gray), and says which colour it names.
struct TablePiece {
    Colour colour;
    std::string_view text;
    bool endsLine = false;
    Colour names = 0;  // the colour 1-9 whose name this is; 0 for the rest
};
inline constexpr std::size_t TABLE_PIECES = 18;
inline constexpr int TABLE_LINES = 5;
using ColourTable = std::array<TablePiece, TABLE_PIECES>;

// Two entries a line: the first one's "=" in column 11, its digit in 13, the separator in
// 15; the second one's name from column 17, its "=" in 30 and its digit in 32. Colours 1 to 5
// stand on the left of lines 1 to 5, colours 6 to 9 on the right of lines 1 to 4.
inline constexpr int LEFT_ENTRY_COLUMN = 1;
inline constexpr int LEFT_ENTRY_WIDTH = 13;
inline constexpr int RIGHT_ENTRY_COLUMN = 17;
inline constexpr int RIGHT_ENTRY_WIDTH = 16;
inline constexpr ColourTable GERMAN_COLOUR_TABLE = {{
    {BLUE, "Blau"_cp850, false, 1}, {LIGHT_GRAY, "      = 1 ║ "_cp850},
    {BROWN, "Braun"_cp850, false, 6}, {LIGHT_GRAY, "        = 6"_cp850, true},
    {GREEN, "Grün "_cp850, false, 2}, {LIGHT_GRAY, "     = 2 ║ "_cp850},
    {LIGHT_GRAY, "Hellgrau"_cp850, false, 7}, {LIGHT_GRAY, "     = 7"_cp850, true},
    {CYAN, "Cyan"_cp850, false, 3}, {LIGHT_GRAY, "      = 3 ║ "_cp850},
    {DARK_GRAY, "Dunkelgrau"_cp850, false, 8}, {LIGHT_GRAY, "   = 8"_cp850, true},
    {RED, "Rot"_cp850, false, 4}, {LIGHT_GRAY, "       = 4 ║ "_cp850},
    {LIGHT_BLUE, "Hellblau "_cp850, false, 9}, {LIGHT_GRAY, "    = 9"_cp850, true},
    {MAGENTA, "Magenta"_cp850, false, 5}, {LIGHT_GRAY, "   = 5 ║"_cp850, true},
}};
inline constexpr ColourTable ENGLISH_COLOUR_TABLE = {{
    {BLUE, "Blue"_cp850, false, 1}, {LIGHT_GRAY, "      = 1 ║ "_cp850},
    {BROWN, "Brown"_cp850, false, 6}, {LIGHT_GRAY, "        = 6"_cp850, true},
    {GREEN, "Green"_cp850, false, 2}, {LIGHT_GRAY, "     = 2 ║ "_cp850},
    {LIGHT_GRAY, "LightGray"_cp850, false, 7}, {LIGHT_GRAY, "    = 7"_cp850, true},
    {CYAN, "Cyan"_cp850, false, 3}, {LIGHT_GRAY, "      = 3 ║ "_cp850},
    {DARK_GRAY, "DarkGray"_cp850, false, 8}, {LIGHT_GRAY, "     = 8"_cp850, true},
    {RED, "Red"_cp850, false, 4}, {LIGHT_GRAY, "       = 4 ║ "_cp850},
    {LIGHT_BLUE, "LightBlue"_cp850, false, 9}, {LIGHT_GRAY, "    = 9"_cp850, true},
    {MAGENTA, "Magenta"_cp850, false, 5}, {LIGHT_GRAY, "   = 5 ║"_cp850, true},
}};
inline constexpr std::array<ColourTable, 2> COLOUR_TABLES = {GERMAN_COLOUR_TABLE, ENGLISH_COLOUR_TABLE};
