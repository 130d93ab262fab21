// The texts of a game: name entry, move errors, the draw, the result and the replay prompt.
#pragma once

#include <array>
#include <string_view>

#include "flow/board_view.h"
#include "flow/language.h"
#include "platform/codepage.h"

// The prompts end with a blank: the name is typed right behind them.
inline constexpr std::array<ByLanguage, 2> NAME_PROMPTS = {{
    {"Dein Name Spieler 1: "_cp850, "Your name player 1: "_cp850},
    {"Dein Name Spieler 2: "_cp850, "Your name player 2: "_cp850},
}};

// The computer's name as player 2, the same in both languages.
inline constexpr std::string_view COMPUTER_NAME = "Computer";

// The backquotes are part of the texts.
inline constexpr ByLanguage SAME_NAME_WARNING = {
    "schon komisch...dieselben Namen?"_cp850,
    "it`s strange...same name?"_cp850,
};

// By MoveError; both editions show the same messages.
inline constexpr std::array<ByLanguage, 2> MOVE_ERROR_MESSAGES = {{
    {"Dein Zug ist nicht möglich!!!"_cp850, "Your turn is impossible!!!"_cp850},
    {"Dein Zug ist unmöglich, da die Spalte voll ist!"_cp850,
     "Your turn is impossible, because the column is full!"_cp850},
}};

constexpr std::string_view moveErrorMessage(MoveError error, Language language) {
    return inLanguage(MOVE_ERROR_MESSAGES[static_cast<std::size_t>(error)], language);
}

inline constexpr ByLanguage DRAW_MESSAGE = {
    "U N E N T S C H I E D E N ! ! !"_cp850,
    "D R A W G A M E ! ! !"_cp850,
};

// Each follows a player's name directly, hence the leading blank.
inline constexpr ByLanguage WINNER_LINE = {" hat das Spiel gewonnen!"_cp850, " has won this game!"_cp850};
inline constexpr ByLanguage LOSER_LINE = {" hatte keine Chance."_cp850, " has no chance."_cp850};

inline constexpr ByLanguage REPLAY_PROMPT = {"Noch`n Spiel? [J/N]"_cp850, "One`s more? [Y/N]"_cp850};
inline constexpr ByLanguage WRONG_REPLAY_ANSWER = {
    "falsche Eingabe [J/N]"_cp850,
    "wrong input [Y/N]"_cp850,
};
