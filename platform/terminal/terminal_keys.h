// Turning what ncurses reads from the terminal into the keys of the PC keyboard: the table
// of ncurses key codes, the characters, and Alt+letter (Escape at once followed by a
// letter). Pure: the host does the reading.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/host.h"

// One read of ncurses' get_wch: a character (Unicode), or one of its KEY_* codes.
struct TerminalInput {
    bool isKeyCode = false;
    std::uint32_t value = 0;
    friend bool operator==(const TerminalInput&, const TerminalInput&) = default;
};

// The key a read stands for, or none for what the game is not given: mouse reports,
// resize events, unknown keys and characters that code page 850 lacks.
std::optional<KeyPress> decodeKey(TerminalInput input);

// True for the Escape character, after which the host looks at what followed it at once.
bool isEscape(TerminalInput input);

// What an Escape and the input that followed it at once stand for. `readFollowing` returns
// the next input only when one is already there, and nothing otherwise (it never waits).
// - nothing followed: Escape;
// - a letter or digit: that key with Alt;
// - "[" or "O" and the rest of an escape sequence ncurses did not know: an unknown key,
//   dropped whole (no key);
// - anything else: Escape, and what followed is handed back as `leftOver` for the next read.
struct EscapeOutcome {
    std::optional<KeyPress> key;
    std::optional<TerminalInput> leftOver;
};
using ReadFollowing = std::function<std::optional<TerminalInput>()>;
EscapeOutcome decodeAfterEscape(const ReadFollowing& readFollowing);
