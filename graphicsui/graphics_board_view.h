// The graphics edition's board view: the board and its coins (graphics_board_view.cpp) and
// the status panel with its messages (turn_screen.cpp) on the 640 x 480 graphics screen. It
// keeps no state of its own: the drawing colour and styles one operation leaves are those
// the next one draws with.
#pragma once

#include <cstdint>

#include "flow/board_view.h"

class GraphicsBoardView final : public BoardView {
public:
    void openBoard() override;
    void drawBoard(const GameState& state) override;
    void showStatus(const GameState& state, Language language, std::uint8_t player) override;
    void showMoveError(MoveError error, Language language) override;
    void announceDraw(Language language) override;
    void closeBoard() override;
    void showWatching(Language language) override;
    const ColumnAreas* columnAreas() const override;
    void drawBoardAnew(const GameState& state) override;
    void showHint(const Hint& hint, Language language) override;
    void showHintWorking(Language language) override;
    void hideHint() override;
};
