#!/usr/bin/env bash
# drobbletop-gfx in a real window under Xvfb: the language prompt, the main menu and the
# farewell in either language, read from screenshots of the window, no CPU used while it
# waits, and exit code 0.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

start_xvfb

# English.
start_game
expect_screen prompt --row 1 "_D_eutsch / _e_nglish" --row 2 "" --cursor 1 2
press e
expect_screen menu-english \
  --starts 1 "Drobbletop " \
  --row 2 "                    version 1.15VX-G" \
  --row 3 "" \
  --row 4 "_s_tart game" \
  --row 5 "_i_nstructions" \
  --row 6 "_c_redits" \
  --row 7 "_e_nd" \
  --row 8 "" --cursor 1 8
# While it waits for a key the program uses no CPU (user + system time in clock ticks).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
before=$(cpu_ticks)
sleep 1
after=$(cpu_ticks)
[ $((after - before)) -le 1 ] || fail "used $((after - before)) ticks of CPU in one second of waiting"
press e
expect_screen farewell-english --row 1 "Thank you for playing our game! See you later..." --row 2 "" --cursor 1 2
press space
expect_exit 0
expect_no_window
[ ! -s "$work/stderr" ] || fail "stderr not empty: $(cat "$work/stderr")"

# German: any key but e; the farewell's ä is drawn by the font.
start_game
press d
expect_screen menu-german \
  --starts 1 "Plumpsturm " \
  --row 2 "                        Version 1.15VX-G" \
  --row 4 "_S_piel starten" \
  --row 5 "_A_nleitung" \
  --row 6 "_C_redits" \
  --row 7 "_E_nde"
press E
expect_screen farewell-german --row 1 "Danke, dass ihr unser Spiel gespielt habt! Bis später..."
press Return
expect_exit 0
expect_no_window

echo "gfx_menu: passed"
