// How an edition shows a running game. The game flow decides when each operation runs.
#pragma once

#include <array>
#include <cstdint>

#include "flow/language.h"
#include "platform/choices.h"
#include "rules/game_state.h"
#include "rules/moves.h"

// Where the board's columns 1 to 7 lie in the frame, for clicks on them.
using ColumnAreas = std::array<FrameArea, BOARD_COLUMNS>;

class BoardView {
public:
    virtual ~BoardView() = default;
    virtual void openBoard() = 0;
    virtual void drawBoard(const GameState& state) = 0;
    // `player` is the number returned by playerOnMove.
    virtual void showStatus(const GameState& state, Language language, std::uint8_t player) = 0;
    // Shows the message and waits for one key.
    virtual void showMoveError(MoveError error, Language language) = 0;
    // Shows the draw message and waits.
    virtual void announceDraw(Language language) = 0;
    virtual void closeBoard() = 0;
    // On a device that watches a game of two other devices: says so, below what the board
    // and its status show.
    virtual void showWatching(Language) {}
    // Where the board's columns lie in the frame, for clicks on them at the move prompt;
    // none where the board has no such places.
    virtual const ColumnAreas* columnAreas() const { return nullptr; }
};
