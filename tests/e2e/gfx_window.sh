#!/usr/bin/env bash
# drobbletop-gfx's window under Xvfb: its default size, the frame scaled and centred after a
# resize, all of it shrunk in a window smaller than itself, the screen repainted after the
# window lost the focus or was covered, Alt+Enter kept from the game, and the ways out that
# are not the farewell: the close button and the interrupt (exit code 130), SIGTERM (143),
# each with the window released, and no display at all (exit code 1).
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

PROMPT=(--row 1 "_D_eutsch / _e_nglish" --row 2 "" --cursor 1 2)
ENGLISH_MENU=(--row 4 "_s_tart game" --row 7 "_e_nd" --row 8 "" --cursor 1 8)

start_xvfb

# The largest whole multiple of 640 x 480 that fits the 1280 x 1024 screen.
start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 960 ] || fail "default window size ${WIDTH}x$HEIGHT, expected 1280x960"
expect_screen prompt-2x "${PROMPT[@]}"

# Resized, the frame stays sharp at the largest whole scale that fits, centred in black.
# (At the screen's corner, so that the screenshots hold the whole window.)
xdotool windowmove "$window" 0 0
for size in "1000 700" "1280 1024" "700 1000"; do
  xdotool windowsize "$window" $size
  expect_screen "prompt-${size/ /x}" "${PROMPT[@]}"
done

# Smaller than the frame, the window shows all of it shrunk, never a cut-out of its middle.
xdotool windowsize "$window" 640 480
expect_screen prompt-1x "${PROMPT[@]}"
for size in "320 240" "600 400" "500 479"; do
  xdotool windowsize "$window" $size
  expect_screen "prompt-shrunk-${size/ /x}" --shrunk-from "$work/prompt-1x.xwd"
done
xdotool windowsize "$window" 1280 960
expect_screen prompt-2x-again "${PROMPT[@]}"

# Covered by another window and uncovered, the window is painted again; so it is after
# another window had the focus.
"$bin/x_window_request" "$window" cover
expect_screen prompt-after-cover "${PROMPT[@]}"
xlogo -geometry 1280x1024+0+0 2>/dev/null &
logo_pid=$!
logo=$(timeout 10 xdotool search --sync --name '^xlogo$' | head -n 1) || true
[ -n "$logo" ] || fail "no xlogo window to take the focus"
timeout 5 xdotool windowfocus --sync "$logo" || fail "could not focus xlogo"
kill "$logo_pid"
wait "$logo_pid" 2>/dev/null || true
timeout 5 xdotool windowfocus --sync "$window" || fail "could not focus the window again"
expect_screen prompt-after-focus "${PROMPT[@]}"

# Alt+Enter belongs to the window: were it an Enter, the prompt would have chosen German.
press alt+Return alt+Return e
expect_screen menu-after-alt-enter "${ENGLISH_MENU[@]}"

# The close button ends the program at once, with nothing on standard error.
"$bin/x_window_request" "$window" close
expect_exit 130
expect_no_window
[ ! -s "$work/stderr" ] || fail "stderr after closing: $(cat "$work/stderr")"

# So does the interrupt. Job control keeps SIGINT from being ignored in a background job.
set -m
start_game
set +m
expect_screen prompt-before-interrupt "${PROMPT[@]}"
kill -INT "$game_pid"
expect_exit 130
expect_no_window

# SIGTERM ends it with 143, as it does the text edition.
start_game
expect_screen prompt-before-sigterm "${PROMPT[@]}"
kill -TERM "$game_pid"
expect_exit 143
expect_no_window

# Without a display: one line on standard error, exit code 1.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$bin/drobbletop-gfx" 2>"$work/nodisplay" || code=$?
[ "$code" -eq 1 ] || fail "without a display: exit code $code, expected 1"
[ "$(wc -l <"$work/nodisplay")" -eq 1 ] || fail "without a display, stderr was: $(cat "$work/nodisplay")"
grep -q "display" "$work/nodisplay" || fail "without a display, stderr was: $(cat "$work/nodisplay")"

echo "gfx_window: passed"
