// Reading the terminal: blocks in poll() until a key, a resize, a continue after a stop or an
// ending signal is there (no timer, no polling loop: nothing runs while the player thinks),
// and ends the program when the terminal is gone.
#pragma once

#include <optional>

#include "platform/terminal/terminal_input_kinds.h"

struct TerminalEvent {
    enum class Kind : unsigned char { Input, Resized, Continued };
    Kind kind;
    TerminalInput input;  // for Input
};

// The next input, resize or continue. `beforeBlocking` runs each time just before it blocks
// with nothing to read (the host paints there). An ending signal restores the terminal and
// exits with 128 + its number; end of input, a hang-up or a read error restores it and exits
// with code 1.
TerminalEvent waitForTerminal(void (*beforeBlocking)());
// The same, but waiting no longer than `milliseconds`: nothing when that time passed first.
std::optional<TerminalEvent> waitForTerminalAtMost(void (*beforeBlocking)(), int milliseconds);

// An input that is already there (ncurses has it, or the terminal sent it), without waiting.
std::optional<TerminalInput> inputAlreadyThere();
