// How an edition shows a running game. The game flow decides when each operation runs.
#pragma once

#include <array>
#include <cstdint>

#include "computer/verdict.h"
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
    // The board as it stands on a screen cleared of every coin and message, for a game that
    // starts from coins already placed or has had coins taken back.
    virtual void drawBoardAnew(const GameState& state) { drawBoard(state); }
    // Practice mode, at the move prompt after the status: each column's verdict for the
    // player on the move in the screen's free space, the cursor left where the prompt stands.
    virtual void showHint(const Hint&, Language) {}
    // While the hint is worked out: a line where its legend will stand.
    virtual void showHintWorking(Language) {}
    // Takes the hint off the screen before the coin drops; the board is drawn after it.
    virtual void hideHint() {}
};
