#!/usr/bin/env bash
# drobbletop-gfx's window and fullscreen. Without a window manager no one makes the window
# fullscreen: Alt+Enter leaves the picture as it was. Under a window manager (Openbox on
# Xvfb), with its frame, the default window fits the usable area, and Alt+Enter follows the
# window's real state when the window manager made it fullscreen or maximized it.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

PROMPT=(--row 1 "_D_eutsch / _e_nglish" --row 2 "" --cursor 1 2)

# Waits up to 5 s for the window to have SIZE (WIDTHxHEIGHT, or "any") and exactly the
# window manager states given (FULLSCREEN, MAXIMIZED_VERT, ...).
expect_window() {
  local name=$1 size=$2
  shift 2
  local want="" state seen=""
  for state in "$@"; do want+="${want:+, }_NET_WM_STATE_$state"; done
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    state=$(xprop -id "$window" _NET_WM_STATE | sed -n 's/^_NET_WM_STATE(ATOM) = \{0,1\}//p')
    seen="${WIDTH}x$HEIGHT, state '$state'"
    [ "$size" = any ] || [ "${WIDTH}x$HEIGHT" = "$size" ] && [ "$state" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$name: window $seen, expected $size, state '$want'"
}

# Without a window manager the window keeps its size, and the picture with it, never laid out
# for the whole screen with only its top left showing.
start_xvfb 1024x768x24
start_game
expect_window bare 640x480
# Each screen is checked after a key that follows the Alt+Enter, so that the Alt+Enter has
# surely been taken.
press alt+Return e
expect_window bare-alt-enter 640x480
expect_screen menu-bare-alt-enter --row 4 "_s_tart game"
press alt+Return s
expect_window bare-alt-enter-again 640x480
expect_screen colours-bare-alt-enter-again --row 1 "Which colors do you want to use?"
kill -TERM "$game_pid"
expect_exit 143

# 1280 x 960 fits this screen, but not with the window manager's title bar and borders.
start_xvfb 1280x1000x24
start_window_manager
start_game
expect_window default 640x480
expect_screen prompt-framed "${PROMPT[@]}"

# Made fullscreen by the window manager, the first Alt+Enter leaves fullscreen.
"$bin/x_window_request" "$window" fullscreen
expect_window wm-fullscreen 1280x1000 FULLSCREEN
press alt+Return
expect_window left-wm-fullscreen 640x480
press alt+Return
expect_window fullscreen 1280x1000 FULLSCREEN
expect_screen prompt-fullscreen "${PROMPT[@]}"
press alt+Return
expect_window windowed-again 640x480

# Maximized by the window manager, Alt+Enter goes fullscreen and back to maximized.
"$bin/x_window_request" "$window" maximize
expect_window maximized any MAXIMIZED_VERT MAXIMIZED_HORZ
press alt+Return
expect_window fullscreen-from-maximized 1280x1000 FULLSCREEN
press alt+Return
expect_window maximized-again any MAXIMIZED_VERT MAXIMIZED_HORZ

# None of the Alt+Enters reached the game: were one an Enter, the prompt would have
# chosen German.
press e
expect_screen menu --row 4 "_s_tart game"
press e space
expect_exit 0
expect_no_window

echo "gfx_window_manager: passed"
