#!/usr/bin/env bash
# drobbletop-gfx played in a real window under Xvfb, typed into through the X driver: an
# English game from the colour table to a win, checked on screenshots (frame, coins in both
# colours, the status in the player's colour), the result, "n" at the replay prompt and the
# farewell; then a German game to a draw, whose banner stands over the full board.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

# Column digits one after the other, each one given time to be taken.
play_columns() {
  local columns=$1
  for ((i = 0; i < ${#columns}; i++)); do press "${columns:i:1}"; done
}

# Where the white frame stands: the first and the last bar, the base, an open column.
frame=(--pixel 5 200 15 --pixel 635 200 15 --pixel 320 405 15 --pixel 50 200 0 --pixel 639 470 15)

start_xvfb

# English: red (4) against light blue (9).
start_game
press e
press s
expect_screen colours --row 1 "Which colors do you want to use?" --row 2 "" --row 8 "Your color player 1 ?"
# Each colour's name in its colour, the separators and light gray's name in light gray.
expect_pixels colour-inks --ink 1 3 1 --ink 17 3 6 --ink 1 4 2 --ink 17 4 7 --ink 1 5 3 --ink 17 5 8 \
  --ink 1 6 4 --ink 17 6 9 --ink 1 7 5 --ink 11 3 7 --ink 15 7 7
press 4
press 9
expect_screen names --row 1 "Your name player 1:" --cursor 21 1
type_line Ann
type_line Ben
expect_pixels first-move "${frame[@]}" --only 1 425 638 460 4
play_columns 12
expect_pixels third-move "${frame[@]}" --pixel $(coin_edge 1 1) 4 --pixel $(coin_edge 2 1) 9 \
  --only 1 425 638 460 4
press 1
expect_pixels fourth-move --only 1 425 638 460 9 --pixel $(coin_edge 1 2) 4
play_columns 2121
finish_english_game Ann Ben

# German: green (2) against magenta (5), to a draw; the last coin, in column 6 at the top,
# is on the screen under the banner.
start_game
press d
press s
expect_screen farben --row 1 "Welche Farben wollt ihr benutzen?" --row 8 "Deine Farbe Spieler 1 ?"
expect_pixels farben-tinte --ink 1 4 2 --ink 4 4 2 --ink 17 4 7 --ink 17 6 9
press 2
press 5
type_line Ann
type_line Ben
play_columns 11111322222433334444555557666677776
expect_pixels draw "${frame[@]}" --only 200 440 447 447 7 --pixel $(coin_edge 6 5) 2 --pixel $(coin_edge 7 5) 5
press Return
expect_screen noch-ein-spiel --row 1 "Noch\`n Spiel? [J/N]"
type_line nein
expect_screen abschied --row 1 "Danke, dass ihr unser Spiel gespielt habt! Bis später..."
press Return
expect_exit 0

echo "gfx_game: passed"
