// What one read of the terminal gives, and the reader that the pure decoders get for the
// input that followed at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// One read of ncurses' wgetch: a byte as the terminal sent it, or one of ncurses' KEY_* codes
// for a key sequence it knew.
struct TerminalInput {
    bool isKeyCode = false;
    std::uint32_t value = 0;
    friend bool operator==(const TerminalInput&, const TerminalInput&) = default;
};

// Returns the next input only when one is already there, and nothing otherwise (it never
// waits): what a terminal sends for one key comes in one piece.
using ReadFollowing = std::function<std::optional<TerminalInput>()>;
