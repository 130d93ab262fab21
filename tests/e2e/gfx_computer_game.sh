#!/usr/bin/env bash
# drobbletop-gfx against the computer in a real window under Xvfb with xdotool: blue for the
# human, so that the computer takes green, the first colour of the table left; a key pressed
# during the computer's pause dropped; a game to the computer's win, the result, "n" at the
# replay prompt and the farewell. The computer's dice
# are seeded: with DROBBLETOP_SEED=5 the easy level answers the human's columns 1 1 1 1 2
# with 4 6 1 7 5, four in row 1.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

# The status panel shows the player on the move in that player's colour.
status_in() { echo --only 1 425 638 460 "$1"; }

start_xvfb
DROBBLETOP_SEED=5 "$bin/drobbletop-gfx" --computer=easy 2>"$work/stderr" &
game_pid=$!
watch_game
press e
press s
expect_screen colours --row 1 "Which colors do you want to use?" --row 8 "Your color player 1 ?"
press 1
expect_screen names --row 1 "Your name player 1:" --cursor 21 1
type_line Ann
expect_pixels first-move $(status_in 1)
press 1
# A stray key while the computer pauses is dropped: it would play column 7 at once after the
# pause, so a moment later the coin in column 7 would stand there.
press 7
sleep 0.8
# The computer's coin drops half a second after the human's, in green; column 7 stays empty.
expect_pixels computer-coin --pixel $(coin_edge 1 1) 1 --pixel $(coin_edge 4 1) 2 --pixel $(coin_edge 7 1) 0 \
  $(status_in 1)
for column in 1 1 1 2; do
  press "$column"
  sleep 0.7
done
finish_english_game Computer Ann
echo "gfx_computer_game: passed"
