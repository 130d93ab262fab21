// The editions as drobbletop-txt and drobbletop-gfx join them.
#include "tests/soak/played_editions.h"

#include <array>

#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"
#include "textui/text_board_view.h"

namespace {

// Ties each edition's name to an Edition of kind, view and, for graphics only, a colour chooser;
// editionNamed returns pointers into that static table.
TextBoardView textView;
const Edition TEXT_EDITION{EditionKind::Text, &textView, nullptr};
GraphicsBoardView graphicsView;
const Edition GRAPHICS_EDITION{EditionKind::Graphics, &graphicsView, chooseColours};

const std::array<PlayedEdition, 2> EDITIONS = {{
    {"text", &TEXT_EDITION},
    {"graphics", &GRAPHICS_EDITION},
}};

}  // namespace

const PlayedEdition* editionNamed(std::string_view name) {
    // Taken by reference, since the element's address is returned and a copy's would dangle.
    for (const PlayedEdition& played : EDITIONS)
        if (played.name == name) return &played;
    return nullptr;
}
