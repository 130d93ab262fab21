// The text edition: its board view, and the computer as the options ask.
#include "apps/editions.h"
#include "textui/text_board_view.h"

namespace {
TextBoardView view;
}

Edition textEdition(const StartOptions& options) {
    return withPractice(withComputer({EditionKind::Text, &view, nullptr}, options), options);
}
