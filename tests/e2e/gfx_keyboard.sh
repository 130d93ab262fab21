#!/usr/bin/env bash
# drobbletop-gfx's keyboard under Xvfb with a German layout: the keys typed into a name
# arrive as the characters printed on them, in code page 850: "z" and "y" (swapped against
# a US keyboard), "ä", "ö", "ü" and "ß", and a dead key "´" followed by "e" as one "é".
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

start_xvfb
setxkbmap -layout de || fail "setxkbmap could not set the German layout"

start_game
# English, start a game, colours 1 and 2, then the first player's name.
press e s 1 2
expect_screen name-prompt --row 1 "Your name player 1: " --cursor 21 1
# By keysym, the X driver presses the key that gives it on the German layout: the German "z"
# key is where a US keyboard has "y".
press z y adiaeresis odiaeresis udiaeresis ssharp shift+adiaeresis dead_acute e
expect_screen name-typed --row 1 "Your name player 1: zyäöüßÄé" --cursor 29 1
# Each of these was one key: one Backspace takes the "é" away whole.
press BackSpace
expect_screen name-after-backspace --row 1 "Your name player 1: zyäöüßÄ" --cursor 28 1

echo "gfx_keyboard: passed"
