// Turning what ncurses reads from the terminal into the keys of the PC keyboard: the table
// of ncurses key codes, the characters (put together from their UTF-8 bytes), and the escape
// sequences that ncurses handed over as they came. Pure: the host does the reading.
#pragma once

#include <optional>

#include "platform/host.h"
#include "platform/terminal/terminal_input_kinds.h"

// The key that a read and the input that followed it at once stand for, or none for what
// the game is not given: mouse reports, terminal replies and strings, unknown keys, bytes
// that are no UTF-8 and characters that code page 850 lacks. What came at once but belongs
// to the next key is handed back as `leftOver`, for the next read to start with.
struct InputOutcome {
    std::optional<KeyPress> key;
    std::optional<TerminalInput> leftOver;
};
InputOutcome decodeInput(TerminalInput first, const ReadFollowing& readFollowing);
