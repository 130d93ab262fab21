#!/usr/bin/env bash
# drobbletop-gfx on X screens of every depth it can draw on: 15 and 16 bits a pixel through
# a converted copy, 24 straight into the window, and 30 (deep colour, which SDL cannot draw
# in) in a visual of 8 bits a colour beside the screen's own.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

for depth in 15 16 24 30; do
  start_xvfb "1024x768x$depth"
  start_game
  expect_screen "prompt-$depth" --row 1 "_D_eutsch / _e_nglish" --row 2 "" --cursor 1 2
  press e
  expect_screen "menu-$depth" --row 4 "_s_tart game"
  # The colour table shows each colour's name in its colour.
  press s
  expect_pixels "colour-inks-$depth" --ink 1 3 1 --ink 1 4 2 --ink 1 5 3 --ink 1 6 4 --ink 17 6 9 --ink 1 7 5 \
    --ink 17 3 6 --ink 17 4 7
  kill -TERM "$game_pid"
  expect_exit 143
done

echo "gfx_depths: passed"
