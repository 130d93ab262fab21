// The notice for a terminal smaller than 80 x 25.
#include "platform/terminal/terminal_notice.h"

#include "platform/text_screen.h"

namespace {

// From the most to the least complete; the first that fits is shown.
constexpr std::array<SizeNotice, 5> NOTICES = {{
    {{L"Bitte das Terminal auf mindestens 80 × 25 vergrößern",
      L"Please enlarge the terminal to at least 80 × 25"}, 2},
    {{L"Bitte das Terminal auf mindestens 80 × 25 vergrößern / "
      L"Please enlarge the terminal to at least 80 × 25"}, 1},
    {{L"Mindestens 80 × 25", L"At least 80 × 25"}, 2},
    {{L"Mindestens 80 × 25 / At least 80 × 25"}, 1},
    {{L"80 × 25"}, 1},
}};

bool fits(const SizeNotice& notice, int columns, int rows) {
    if (static_cast<int>(notice.lineCount) > rows) return false;
    for (std::size_t i = 0; i < notice.lineCount; ++i)
        if (static_cast<int>(notice.lines[i].size()) > columns) return false;
    return true;
}

}  // namespace

bool screenFitsTerminal(int columns, int rows) {
    return columns >= SCREEN_COLUMNS && rows >= SCREEN_ROWS;
}

SizeNotice sizeNotice(int columns, int rows) {
    for (const SizeNotice& notice : NOTICES)
        if (fits(notice, columns, rows)) return notice;
    return NOTICES.back();
}
