// The text edition as drobbletop-txt joins it.
#include "tests/soak/played_editions.h"

#include <array>

#include "textui/text_board_view.h"

namespace {

TextBoardView textView;
const Edition TEXT_EDITION{EditionKind::Text, &textView, nullptr};

const std::array<PlayedEdition, 1> EDITIONS = {{
    {"text", &TEXT_EDITION},
}};

}  // namespace

const PlayedEdition* editionNamed(std::string_view name) {
    for (const PlayedEdition& played : EDITIONS)
        if (played.name == name) return &played;
    return nullptr;
}
