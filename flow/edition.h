// What the shared front end and game flow need to know about the edition that runs them.
// This is the one place where the text edition and the graphics edition differ.
#pragma once

#include "flow/board_view.h"
#include "flow/language.h"
#include "rules/game_state.h"
#include "rules/move_string.h"

enum class EditionKind : std::uint8_t { Text, Graphics };

// Fills both playerColour values, as the graphics edition asks for them.
using ColourSelection = void (*)(GameState& state, Language language);

struct Edition {
    // Text: menu version "1.02VX-T"; the board is drawn after the line test; the result
    // and the replay answer are single keys.
    // Graphics: menu version "1.15VX-G"; colours are chosen before the names; the board is
    // drawn before the line test; the result waits for Enter and the replay answer is the
    // first character of a typed line; the farewell closes the graphics device.
    EditionKind kind;
    // The edition's board. The menu, its pages and the farewell need none: without one,
    // as in tests of the front door alone, the start key returns straight to the menu.
    BoardView* view;
    // The graphics edition's colour selection; null in the text edition.
    ColourSelection chooseColours;
    // Against the computer, its move: a column 1-7 that is not full, on a board without a
    // line. Null when two people play.
    int (*computerColumn)(const Board& board) = nullptr;
    // The computer's side: player 2, or player 1 when it starts.
    std::uint8_t computerPlayer = 2;
    // Practice mode: the hint and taking back at the move prompt, the review after the result.
    bool practice = false;
    // The coins the run's next game starts from, or null. The game empties them, so that only
    // the run's first game starts from them.
    MoveString* startingMoves = nullptr;
};

constexpr bool playsComputer(const Edition& edition) { return edition.computerColumn != nullptr; }

// Whether the computer plays player 1 or 2; never when two people play.
constexpr bool isComputer(const Edition& edition, std::uint8_t player) {
    return playsComputer(edition) && player == edition.computerPlayer;
}

constexpr bool isGraphics(const Edition& edition) { return edition.kind == EditionKind::Graphics; }
