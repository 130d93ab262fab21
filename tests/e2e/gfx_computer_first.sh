#!/usr/bin/env bash
# drobbletop-gfx with the computer starting, in a real window under Xvfb with xdotool: the
# computer takes blue, the first colour of the table, and the human's blue is refused as
# between two people; its name stands at player 1's prompt; its first coin drops before the
# human moves. With DROBBLETOP_SEED=5 the easy level plays 4 6 3 5 against the human's
# 1 1 1, four in row 1, and its winning coin stands on the board before the result.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

# The status panel shows the player on the move in that player's colour.
status_in() { echo --only 1 425 638 460 "$1"; }

start_xvfb
DROBBLETOP_SEED=5 "$bin/drobbletop-gfx" --computer=easy --computer-first 2>"$work/stderr" &
game_pid=$!
watch_game
press e
press s
expect_screen colours --row 1 "Which colors do you want to use?" --row 8 "Your color player 1 ?" \
  --row 9 "Your color player 2 ?"
press 1
expect_screen taken --row 10 "This color is already in use of player 1!"
press x
press 2
expect_screen names --row 1 "Your name player 1: Computer" --row 2 "Your name player 2:" --cursor 21 2
type_line Ann
# The computer's first coin, in blue, and the human on the move in green.
expect_pixels computer-first --pixel $(coin_edge 4 1) 1 $(status_in 2)
press 1
sleep 0.7
press 1
sleep 0.7
press 1
# The computer's winning coin in column 5, on the board for a second before the result.
expect_pixels winning-coin --pixel $(coin_edge 5 1) 1 --pixel $(coin_edge 1 3) 2
finish_english_game Computer Ann
echo "gfx_computer_first: passed"
