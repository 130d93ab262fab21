#!/usr/bin/env bash
# Clicks in the real window under Xvfb, through the window's scaling: a click on each choice as
# the screen shows it is that choice (a language's word, a menu entry's line, a colour's entry
# in the table, a column of the board, Y or N of the replay prompt whatever was typed before
# it), and a click at a wait for any key or Enter is that key. A click on a bar or the panel at
# the move prompt does nothing; the second click of a double click is no second move; a click
# and a key a moment apart are taken in the order they came.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

# Frame pixel (x, y) as a point of the root window: the window shows the frame at the largest
# whole scale that fits, centred.
frame_point() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  local scale=$((WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480))
  local left=$(((WIDTH - 640 * scale) / 2)) top=$(((HEIGHT - 480 * scale) / 2))
  echo $((X + left + $1 * scale + scale / 2)) $((Y + top + $2 * scale + scale / 2))
}

# A left click at frame pixel (x, y), COUNT times in a row (1), then at once KEYS, if given.
click_frame() {
  "$bin/x_driver" click $(frame_point "$1" "$2") "${3:-1}" ${4:+"$4"}
  sleep 0.2
}

# KEYS, then at once a left click at frame pixel (x, y).
key_then_click() {
  "$bin/x_driver" key-click "$1" $(frame_point "$2" "$3")
  sleep 0.2
}

# The middle of text cell (column, row), in frame pixels.
cell() { echo $((($1 - 1) * 8 + 4)) $((40 + ($2 - 1) * 16 + 8)); }

start_xvfb
start_game
click_frame $(cell 15 1)                  # "English"
expect_screen menu --row 4 "_s_tart game"
click_frame $(cell 3 5)                   # "instructions"
expect_screen instructions --starts 1 "Instructions for Drobbletop"
click_frame 320 240                       # any key ends the page
expect_screen menu-again --row 4 "_s_tart game"
click_frame $(cell 40 6)                  # "credits", far right on its line
expect_screen credits --starts 6 "                      DROBBLETOP"
click_frame 320 240
expect_screen menu-once-more --row 4 "_s_tart game"
click_frame $(cell 5 4)                   # "start game"
expect_screen colours --starts 1 "Which colors do you want to use?"
click_frame $(cell 3 6)                   # "Red = 4", on the left of the table's fourth line
expect_screen second-colour --starts 9 "Your color player 2 ?"
click_frame $(cell 20 6)                  # "LightBlue = 9", on the right of that line
type_line Ann
type_line Ben
click_frame 95 200                        # a bar
click_frame 320 450                       # the panel
expect_pixels no-coin --pixel $(coin_edge 1 1) 0 --pixel $(coin_edge 4 1) 0 --only 1 425 638 460 4
click_frame 50 200 1 2                    # column 1 and, a moment later, the key of column 2
expect_pixels ann-in-1-ben-in-2 --pixel $(coin_edge 1 1) 4 --pixel $(coin_edge 2 1) 9 --only 1 425 638 460 4
key_then_click 3 320 200                  # the key of column 3 and, a moment later, a click on 4
expect_pixels ann-in-3-ben-in-4 --pixel $(coin_edge 3 1) 4 --pixel $(coin_edge 4 1) 9 --only 1 425 638 460 4
click_frame 230 200 2                     # a double click on column 3: one coin, Ann's
expect_pixels ann-on-3 --pixel $(coin_edge 3 2) 4 --pixel $(coin_edge 3 3) 0 --only 1 425 638 460 9
for _ in 1 2 3 4 5; do click_frame 589 20; sleep 0.4; done  # column 7, at its top, filled
expect_pixels column-7-full --pixel $(coin_edge 7 5) 9 --only 1 425 638 460 4
click_frame 589 20                        # column 7 once more: Ann's move is refused
sleep 0.4
click_frame 589 20                        # a click on the column dismisses the message
for column in 1 5 1 5 1; do click_frame $((50 + 90 * (column - 1))) 200; sleep 0.4; done
expect_screen result --starts 1 "Ann has won this game!"
click_frame 320 240                       # Enter
expect_screen replay --row 1 "One\`s more? [Y/N]"
key_then_click x $(cell 16 1)             # "x" typed, then "N": the click is the answer
expect_screen farewell --row 1 "Thank you for playing our game! See you later..."
click_frame 320 240
expect_exit 0
