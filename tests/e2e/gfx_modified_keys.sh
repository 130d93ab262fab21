#!/usr/bin/env bash
# drobbletop-gfx in a real window under Xvfb: keys with Shift, Ctrl and Alt arrive as the PC's
# enhanced keyboard gave them, 0 and the combination's own code. On an information page
# (which any key ends) that code is then read as the menu's key: Alt+F2 0x69 "i", Ctrl+F6
# 0x63 "c", Ctrl+F8 0x65 "e".
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

start_xvfb
start_game
press e
expect_screen menu --row 4 "_s_tart game" --cursor 1 8
# Shift+Tab: 0 brings the wrong-input message, 0x0F is the key that takes it away again, so
# "i" is the menu's key (after a Tab alone, "i" would only take the message away).
press shift+Tab
expect_screen shift-tab --row 4 "_s_tart game" --cursor 1 8
press i
expect_screen instructions --starts 1 "Instructions for Drobbletop"
press alt+F2
expect_screen alt-f2 --starts 1 "Instructions for Drobbletop"
press ctrl+F6
expect_screen ctrl-f6 --row 6 "                      DROBBLETOP"
press Return
expect_screen menu-after-credits --row 4 "_s_tart game"
press i
expect_screen instructions-again --starts 1 "Instructions for Drobbletop"
press ctrl+F8
expect_screen farewell --row 1 "Thank you for playing our game! See you later..."
press space
expect_exit 0
[ ! -s "$work/stderr" ] || fail "stderr not empty: $(cat "$work/stderr")"
echo "gfx_modified_keys: passed"
