// The graphics edition: its board view and colour selection, and the computer as the options
// ask, with the colour it takes.
#include "apps/editions.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"

namespace {
GraphicsBoardView view;

ColourSelection colourSelection(const StartOptions& options) {
    if (options.computer == nullptr) return chooseColours;
    return options.computerFirst ? chooseColoursComputerFirst : chooseColoursAgainstComputer;
}
}  // namespace

Edition graphicsEdition(const StartOptions& options) {
    return withPractice(withComputer({EditionKind::Graphics, &view, colourSelection(options)}, options), options);
}
