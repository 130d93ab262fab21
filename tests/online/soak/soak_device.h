// One device of the online soak, in a process of its own: the program as drobbletop-txt or
// drobbletop-gfx builds it (connectOnline, seatOnline, runProgram over the real online game
// and link), on a host of the soak's own that types keys chosen at random from the device's
// seed at this device's own prompts and its player's, now and then a stray key at the other
// player's (which must be dropped), waits on the online game's wake-ups while the prompt is
// the other player's, and sleeps a random few milliseconds now and then. At each game's end
// it writes the game's line (tests/online/soak/game_records.h) and its screen.
#pragma once

#include <cstdint>
#include <string>

#include "flow/edition.h"

struct DeviceSettings {
    EditionKind edition = EditionKind::Text;
    bool creates = true;    // false: joins the game of `code`
    std::string code;       // the game to join, as written
    std::uint64_t seed = 0;
    int port = 0;           // where the broker (or the soak's proxy) listens on 127.0.0.1
    int games = 3;          // the games after which the device answers no
    std::string records;    // the file of the game lines
    std::string screens;    // the file of each game's last screen
};

// Runs the device; never returns. The creator writes "code XXXX-XXXX-XXXX-XXXX" on standard
// output as soon as its invitation shows it. The exit code is the program's, or 3 when the
// device saw its screen disagree with its game.
[[noreturn]] void runDevice(const DeviceSettings& settings);
