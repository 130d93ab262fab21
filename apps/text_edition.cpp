// The text edition: its board view, and against the computer its player 2.
#include "apps/editions.h"
#include "textui/text_board_view.h"

namespace {
TextBoardView view;
}

Edition textEdition(std::optional<ComputerLevel> computer) {
    return {EditionKind::Text, &view, nullptr, computer ? columnChooserOf(*computer) : nullptr};
}
