#!/usr/bin/env bash
# drobbletop-gfx in practice mode (--practice) in a real window under Xvfb: the hint at the top
# of the columns and its legend in the panel, in the colour of the player on the move; the
# next coin takes it off; two take-backs with Backspace, the board drawn anew; a win, the
# screen that tells where the game turned, the replay prompt, the farewell and exit code 0.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

# Where the white frame stands: the first and the last bar, the base, an open column.
frame=(--pixel 5 200 15 --pixel 635 200 15 --pixel 320 405 15 --pixel 50 200 0 --pixel 639 470 15)
# The top of column 1 (empty) where its mark stands, and the panel's row of the legend.
mark_of_column_1=(11 2 89 10)
legend=(1 414 638 421)

start_xvfb
"$bin/drobbletop-gfx" --practice 2>"$work/stderr" &
game_pid=$!
watch_game
press e
press s
expect_screen colours --row 1 "Which colors do you want to use?" --row 8 "Your color player 1 ?"
# Red (4) against light blue (9).
press 4
press 9
type_line Ann
type_line Ben
press 4
press 4
expect_pixels third-move "${frame[@]}" --only 1 425 638 460 4
press question
expect_pixels hint "${frame[@]}" --only "${mark_of_column_1[@]}" 4 --only "${legend[@]}" 4 \
  --only 1 425 638 460 4
# The coin takes the hint off: the panel shows Ben's status alone, in his colour.
press 5
expect_pixels after-hint "${frame[@]}" --pixel $(coin_edge 5 1) 4 --only 1 411 638 460 9
# Two coins back: Ann's 5 and Ben's 4; Ben is on the move again over Ann's first coin.
press BackSpace
expect_pixels one-back "${frame[@]}" --pixel $(coin_edge 5 1) 0 --pixel $(coin_edge 4 2) 9 --only 1 411 638 460 4
press BackSpace
expect_pixels two-back "${frame[@]}" --pixel $(coin_edge 4 1) 4 --pixel $(coin_edge 4 2) 0 --pixel $(coin_edge 5 1) 0 \
  --only 1 411 638 460 9
# Ann's four in the bottom row.
for column in 1 5 1 6 1 7; do press "$column"; done
expect_screen winner --row 1 "Ann has won this game!" --row 2 "Ben has no chance."
press Return
expect_screen review --row 1 "Where the game turned" --row 2 "" --row 3 "The game: 4151617" --row 7 "Press a key to go on."
press space
finish_at_replay
echo "gfx_practice: passed"
