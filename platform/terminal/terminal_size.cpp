// The size ncurses is told, and the notice for a terminal smaller than 80 x 25.
#include "platform/terminal/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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

// The terminal's real size, from the terminal itself; none when it does not know its size.
std::optional<TerminalSize> realSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return std::nullopt;
    return TerminalSize{size.ws_col, size.ws_row};
}

}  // namespace

// Whatever LINES and COLUMNS held before gives way to the real size.
std::optional<TerminalSize> tellTerminalSize() {
    std::optional<TerminalSize> real = realSize();
    if (!real) {
        unsetenv("LINES");
        unsetenv("COLUMNS");
        return std::nullopt;
    }
    TerminalSize told{std::min(real->width, SCREEN_COLUMNS), std::min(real->height, SCREEN_ROWS)};
    setenv("LINES", std::to_string(told.height).c_str(), 1);
    setenv("COLUMNS", std::to_string(told.width).c_str(), 1);
    return told;
}

bool screenFitsTerminal(int columns, int rows) {
    return columns >= SCREEN_COLUMNS && rows >= SCREEN_ROWS;
}

SizeNotice sizeNotice(int columns, int rows) {
    for (const SizeNotice& notice : NOTICES)
        if (fits(notice, columns, rows)) return notice;
    return NOTICES.back();
}
