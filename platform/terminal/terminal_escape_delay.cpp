// The escape delay from ESCDELAY. Read here and not left to ncurses, which keeps its own
// second for a value it cannot use, and which never reads the input here anyway.
#include "platform/terminal/terminal_escape_delay.h"

#include <charconv>
#include <cstring>

int escapeDelayOf(const char* setting) {
    if (setting == nullptr || setting[0] < '0' || setting[0] > '9') return DEFAULT_ESCAPE_DELAY_MS;
    const char* end = setting + std::strlen(setting);
    int delay = 0;
    const auto [stop, error] = std::from_chars(setting, end, delay);
    if (error != std::errc() || stop != end || delay > MAX_ESCAPE_DELAY_MS) return DEFAULT_ESCAPE_DELAY_MS;
    return delay;
}
