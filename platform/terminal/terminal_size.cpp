// The terminal's size as ncurses is told it.
#include "platform/terminal/terminal_size.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text_screen.h"

namespace {

// The terminal's real size, from the terminal itself; none when it does not know its size.
struct TerminalSize {
    int width;   // columns
    int height;  // rows
};
std::optional<TerminalSize> realSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return std::nullopt;
    return TerminalSize{size.ws_col, size.ws_row};
}

// Whatever LINES and COLUMNS held before gives way to the real size.
std::optional<TerminalSize> tellSize() {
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

}  // namespace

void tellTerminalSize() { tellSize(); }

void followTerminalSize() {
    std::optional<TerminalSize> told = tellSize();
    if (told && (told->width != COLS || told->height != LINES)) resize_term(told->height, told->width);
}
