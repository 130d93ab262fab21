// The panel half of the graphics view: the move number and the name on the move in the
// player's colour, the move-error messages and the draw banner.
#include <array>
#include <string_view>

#include "flow/game_texts.h"
#include "graphicsui/board_drawing.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/codepage.h"
#include "platform/graphics_device.h"
#include "platform/text_console.h"

namespace {

// Where each status field stands: the label, the black bar that erases the old value, and
// the value. The labels are drawn again over themselves and so take the new colour.
struct StatusField {
    int labelX, labelY;
    ScreenRect erase;
    int valueX, valueY;
};

struct StatusLayout {
    std::string_view roundLabel, turnLabel;
    StatusField round, turn;
};

constexpr StatusLayout GERMAN_STATUS = {
    "Zug-Nr:"_cp850, "Dein Zug"_cp850,
    {10, 430, {69, 425, 100, 440}, 70, 430},
    {10, 450, {84, 445, 630, 460}, 85, 450},
};
constexpr StatusLayout ENGLISH_STATUS = {
    "Round:"_cp850, "Your turn"_cp850,
    {10, 430, {69, 425, 100, 440}, 70, 430},
    {10, 450, {89, 445, 630, 460}, 90, 450},
};
constexpr std::array<StatusLayout, 2> STATUS_LAYOUTS = {GERMAN_STATUS, ENGLISH_STATUS};

// The message lies on the name's text line; its bar leaves the message's two lowest rows
// and anything beyond x 500, which the next status line's name field erases.
constexpr int MESSAGE_X = 200, MESSAGE_Y = 450;
constexpr ScreenRect MESSAGE_ERASE = {199, 440, 500, 455};

// As on the PC: light gray with a bit above the four the device keeps.
constexpr Colour BANNER_COLOUR = 135;
constexpr int BANNER_X = 200, BANNER_Y = 440;

void fill(const ScreenRect& bar) { fillBar(bar.x1, bar.y1, bar.x2, bar.y2); }

void drawField(const StatusField& field, std::string_view label, std::string_view value) {
    drawTextAt(field.labelX, field.labelY, label);
    fill(field.erase);
    drawTextAt(field.valueX, field.valueY, value);
}

}  // namespace

// Leaves the player's colour as the drawing colour, for a move-error message after it.
void GraphicsBoardView::showStatus(const GameState& state, Language language, std::uint8_t player) {
    setDrawColour(state.playerColour[player == 1 ? 0 : 1]);
    const StatusLayout& layout = STATUS_LAYOUTS[static_cast<std::size_t>(language)];
    drawField(layout.round, layout.roundLabel, numberToText(state.moveNumber).view());
    drawField(layout.turn, layout.turnLabel, state.nameOnMove.view());
}

// In the colour in force, over the name; the key that dismisses it is discarded.
void GraphicsBoardView::showMoveError(MoveError error, Language language) {
    drawTextAt(MESSAGE_X, MESSAGE_Y, moveErrorMessage(error, language));
    readKey();
    fill(MESSAGE_ERASE);
}

// Over whatever the panel shows, erasing nothing; a typed line ended with Enter goes on.
void GraphicsBoardView::announceDraw(Language language) {
    setDrawColour(BANNER_COLOUR);
    drawTextAt(BANNER_X, BANNER_Y, inLanguage(DRAW_MESSAGE, language));
    waitForEnter();
}
