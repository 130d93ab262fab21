#!/usr/bin/env bash
# End-to-end: a megabyte of random bytes into drobbletop-txt's terminal in the middle of a
# game (escape sequences and UTF-8 cut anywhere among them), neither crashes nor hangs it,
# and the game then ends with "q" through the farewell with the terminal as it was. The
# pseudo-terminal driver does the work and prints its seed; a second argument replays one.
set -euo pipefail
exec "$1/txt_raw_bytes" "$1/drobbletop-txt" $((1 << 20)) ${2:-}
