// The texts of the language prompt, the main menu and the farewell.
#pragma once

#include <array>
#include <string_view>

#include "flow/edition_texts.h"
#include "flow/language.h"
#include "platform/codepage.h"

// The underscores mark the letters to press; they are written as they stand.
inline constexpr std::string_view LANGUAGE_PROMPT = "_D_eutsch / _e_nglish"_cp850;

// The prompt's two words as choices for the pointer: the key, where the word stands in the
// prompt, and the word as a button names it.
struct LanguageWord {
    std::string_view key;
    int column;  // 1-based, on the prompt's row
    int width;
    std::string_view label;
};
inline constexpr std::array<LanguageWord, 2> LANGUAGE_WORDS = {{
    {"D", 1, 9, "Deutsch"},
    {"e", 13, 9, "English"},
}};
static_assert(LANGUAGE_PROMPT.substr(0, 9) == "_D_eutsch" && LANGUAGE_PROMPT.substr(12, 9) == "_e_nglish");

// The game's title in each language, at the head of the menu.
inline constexpr ByLanguage GAME_TITLE = {"Plumpsturm"_cp850, "Drobbletop"_cp850};

// The version line: the indent and word of the language, then the edition's number.
inline constexpr ByLanguage VERSION_LABEL = {
    "                        Version "_cp850,
    "                    version "_cp850,
};
inline constexpr ByEdition VERSION_NUMBER = {"1.02VX-T"_cp850, "1.15VX-G"_cp850};

// The menu below the version line: an empty line, then the four entries, each with its key
// between the first two underscores.
inline constexpr std::array<ByLanguage, 5> MENU_ENTRIES = {{
    {""_cp850, ""_cp850},
    {"_S_piel starten"_cp850, "_s_tart game"_cp850},
    {"_A_nleitung"_cp850, "_i_nstructions"_cp850},
    {"_C_redits"_cp850, "_c_redits"_cp850},
    {"_E_nde"_cp850, "_e_nd"_cp850},
}};

inline constexpr ByLanguage WRONG_INPUT = {"falsche Eingabe"_cp850, "wrong input"_cp850};

inline constexpr ByLanguage FAREWELL = {
    "Danke, dass ihr unser Spiel gespielt habt! Bis später..."_cp850,
    "Thank you for playing our game! See you later..."_cp850,
};
