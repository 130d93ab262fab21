// The graphics edition: its board view and colour selection, and against the computer its
// player 2 with the colour it takes.
#include "apps/editions.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"

namespace {
GraphicsBoardView view;
}

Edition graphicsEdition(std::optional<ComputerLevel> computer) {
    return {EditionKind::Graphics, &view, computer ? chooseColoursAgainstComputer : chooseColours,
            computer ? columnChooserOf(*computer) : nullptr};
}
