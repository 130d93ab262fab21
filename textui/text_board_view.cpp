// PLACEHOLDER until the text board lands.
#include "textui/text_board_view.h"

void TextBoardView::openBoard() {}
void TextBoardView::drawBoard(const GameState&) {}
void TextBoardView::showStatus(const GameState&, Language, std::uint8_t) {}
void TextBoardView::showMoveError(MoveError, Language) {}
void TextBoardView::announceDraw(Language) {}
void TextBoardView::closeBoard() {}
