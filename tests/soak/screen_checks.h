// Watching what the players see: at a move's wait the text grid (text edition) or the
// graphics board and status (graphics edition) must show the game state, and at the draw
// banner the graphics board must show the full board; in the graphics edition the players'
// colours differ, and the computer's is the first of the table that is free when it
// chooses. At the computer's pause the board is shown as it stands, on its turn with the
// computer named (text) or the status in its colour (graphics), after its winning coin with
// that coin. Each expectation is worked out here from the state alone, not by the views' own
// code. The soak and the game fuzzers share it.
#pragma once

#include <cstdint>

#include "flow/edition.h"
#include "platform/framebuffer.h"
#include "platform/text_screen.h"
#include "rules/game_state.h"

// What the screens show at a wait, from the devices' state.
struct ShownScreens {
    const TextScreen* text;
    const Framebuffer* graphics;  // null while the graphics device is closed
};

// Null when the screens agree with the state, or when the wait shows no board; otherwise
// what is wrong. `computerPlayer` is the computer's side, 1 or 2, or 0 for two people.
const char* checkScreens(const GameState& state, EditionKind edition, std::uint8_t computerPlayer,
                         ShownScreens shown);
// The same at a pause, which only the computer's move makes.
const char* checkScreensAtPause(const GameState& state, EditionKind edition, ShownScreens shown);

// The screens the devices hold now.
ShownScreens shownScreens();
