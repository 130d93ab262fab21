// The text edition's board: a grid of digits drawn with double-line box characters.
#pragma once

#include "flow/board_view.h"

class TextBoardView final : public BoardView {
public:
    void openBoard() override;
    void drawBoard(const GameState& state) override;
    void showStatus(const GameState& state, Language language, std::uint8_t player) override;
    void showMoveError(MoveError error, Language language) override;
    void announceDraw(Language language) override;
    void closeBoard() override;
    void showWatching(Language language) override;
    const ColumnAreas* columnAreas() const override;
    void showHint(const Hint& hint, Language language) override;
    void showHintWorking(Language language) override;
};
