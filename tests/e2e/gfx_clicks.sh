#!/usr/bin/env bash
# Clicks in the real window under Xvfb (xdotool click): at the move prompt a click on a
# column of the board drops the coin there, through the window's scaling; a click on a bar,
# on the panel, or at the menu does nothing.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

# A left click at frame pixel (x, y), where the window shows it: the largest whole scale
# that fits, centred.
click_frame() {
  local width height
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  width=$WIDTH height=$HEIGHT
  local scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
  local left=$(((width - 640 * scale) / 2)) top=$(((height - 480 * scale) / 2))
  xdotool mousemove --window "$window" $((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2)) \
    click 1
  sleep 0.2
}

start_xvfb
start_game
press e
click_frame 320 200                       # the menu takes no clicks
expect_screen menu --row 1 "Drobbletop (c) 1999 by Quorvane"
press s
press 4
press 9
type_line Ann
type_line Ben
click_frame 95 200                        # a bar
click_frame 320 450                       # the panel
expect_pixels no-coin --pixel $(coin_edge 1 1) 0 --pixel $(coin_edge 4 1) 0 --only 1 425 638 460 4
click_frame 50 200                        # column 1: Ann's coin
expect_pixels ann-in-1 --pixel $(coin_edge 1 1) 4 --only 1 425 638 460 9
click_frame 589 20                        # column 7, at its top: Ben's coin
expect_pixels ben-in-7 --pixel $(coin_edge 7 1) 9 --pixel $(coin_edge 2 1) 0 --only 1 425 638 460 4
press q
expect_screen farewell --row 1 "Thank you for playing our game! See you later..."
press space
expect_exit 0
