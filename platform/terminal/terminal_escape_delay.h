// How long the host waits after an Escape, and between the bytes of a sequence, before it
// takes what came as complete: 25 ms, or what the user set in ESCDELAY. Pure.
#pragma once

inline constexpr int DEFAULT_ESCAPE_DELAY_MS = 25;
// The longest delay taken from ESCDELAY: ten seconds, far beyond any link's stall, and short
// enough that an Escape typed alone still ends its wait.
inline constexpr int MAX_ESCAPE_DELAY_MS = 10000;

// The delay that ESCDELAY's value gives (null when it is unset): a number of milliseconds in
// decimal digits, 0 to MAX_ESCAPE_DELAY_MS; anything else (empty, a sign, spaces, a unit,
// beyond the maximum) counts as unset.
int escapeDelayOf(const char* setting);
