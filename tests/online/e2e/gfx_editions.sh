#!/usr/bin/env bash
# The graphics edition online, in windows under Xvfb: a text edition that joins a window's game
# is refused at once, with a line on both devices, and so is a window that joins a terminal's.
# Then two windows, one in English and one in German, play a short game: each picks its own
# colour (the one already taken refused), the coins stand in both colours on both, and "n" on
# one ends both.
source "$(dirname "$0")/online_devices.bash"
source "$(dirname "$0")/online_windows.bash"

# coin_edge COLUMN ROW: the left end of the outer circle of that coin, in frame pixels.
coin_edge() { echo $((50 + 90 * ($1 - 1) - 39)) $((360 - 80 * ($2 - 1))); }

xvfb_start
broker_start
REFUSED_HERE="This game runs with another edition or version; this device cannot join it."
REFUSED_THERE="A device of the other edition tried to join and was refused."

# A terminal joins a window's game.
window_start one 0 --online="$(broker_url)"
code=$(window_code one)
device_start terminal "$txt_program" --online="$(broker_url)" --join="$code"
wait_on terminal "$REFUSED_HERE"
window_wait one "$REFUSED_THERE"
keys_to terminal x
expect_equal "exit code of the refused terminal" "$(exit_of terminal)" 1

# The window waits on; a window joins it.
window_start two 1350 --online="$(broker_url)" --join="$code"
window_wait one "_D_eutsch / _e_nglish"
window_wait two "_D_eutsch / _e_nglish"
window_keys one e
window_keys two d
window_wait one "_e_nd"
window_wait two "_E_nde"
window_keys one s
window_keys two s
window_wait one "Your color player 1 ?"
window_wait two "Deine Farbe Spieler 1 ?"
window_keys two 2  # not player 2's prompt yet: dropped
window_keys one 4  # red
window_wait two "Deine Farbe Spieler 2 ?"
window_keys two 4  # taken: refused with a message on both, which a key of player 2 dismisses
window_wait one "This color is already in use of player 1!"
window_keys one 5  # not player 1's prompt: dropped
window_keys two x
window_wait one "Your color player 2 ?"$'\n'"_"
window_keys two 9  # light blue
window_wait one "Your name player 1:"
window_wait two "Dein Name Spieler 1:"
window_line one Ann
window_wait two "Dein Name Spieler 2:"
window_line two Ben

# Each coin in its player's colour on both windows, each typed once the one before it stands
# (the first once the board's white frame stands on both).
for window in one two; do window_expect "$window" "the board" --pixel 5 200 15 --pixel 635 200 15; done
columns=1212121 rows=(1 1 2 2 3 3 4)
for ((i = 0; i < ${#columns}; i++)); do
    player=one colour=4
    ((i % 2 == 0)) || { player=two colour=9; }
    window_keys "$player" "${columns:i:1}"
    ((i == ${#columns} - 1)) && break
    for window in one two; do
        window_expect "$window" "coin $((i + 1)) in colour $colour" --pixel $(coin_edge "${columns:i:1}" "${rows[i]}") "$colour"
    done
done
window_wait one "Ann has won this game!"
window_wait two "Ann hat das Spiel gewonnen!"
window_keys one Return
window_keys two Return
window_wait one "One\`s more? [Y/N]"
window_wait two "Noch\`n Spiel? [J/N]"
window_line one n
window_wait two "Ann hat das Spiel verlassen."
window_wait one "Thank you for playing our game! See you later..."
window_keys one Return
window_keys two Return
window_exit one
expect_equal "exit code of one" "$window_rc" 0
window_exit two
expect_equal "exit code of two" "$window_rc" 0

# A window joins a terminal's game.
device_start creator "$txt_program" --online="$(broker_url)"
code=$(code_on creator)
window_start joiner 0 --online="$(broker_url)" --join="$code"
window_wait joiner "$REFUSED_HERE"
wait_on creator "$REFUSED_THERE"
window_keys joiner Return
window_exit joiner
expect_equal "exit code of the refused window" "$window_rc" 1
echo "PASS: online gfx_editions"
