// What follows an Escape that ncurses handed over as it came: the escape sequences of the
// xterm kind for keys with and without Shift, Ctrl and Alt, Alt+letter (Escape at once
// followed by a letter or digit), and what is no key at all and must never become one:
// mouse reports, the terminal's replies, OSC, DCS, APC, PM and SOS strings. Pure: the host
// does the reading.
#pragma once

#include <optional>
#include <string_view>

#include "platform/host.h"
#include "platform/terminal/terminal_input_kinds.h"

// What an Escape and the input that followed it at once stand for:
// - nothing followed: Escape;
// - a letter or digit: that key with Alt;
// - a control sequence (CSI or SS3): the key it names, with its modifiers; one that names no
//   key (a mouse report, a reply) is dropped whole;
// - a string (OSC, DCS, APC, PM, SOS): dropped up to its end (BEL or ST);
// - anything else: Escape, and what followed is handed back as `leftOver` for the next read.
// A sequence cut short is dropped as far as it came; the input that cut it short, when it is
// no part of a sequence, is handed back as `leftOver`.
struct EscapeOutcome {
    std::optional<KeyPress> key;
    std::optional<TerminalInput> leftOver;
};
EscapeOutcome decodeAfterEscape(const ReadFollowing& readFollowing);

// The key that a whole escape sequence (a terminfo key string, Escape included) names.
std::optional<KeyPress> keyOfSequence(std::string_view sequence);
