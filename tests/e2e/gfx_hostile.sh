#!/usr/bin/env bash
# drobbletop-gfx under Xvfb where the display or the environment is against it (its fonts:
# gfx_fonts.sh).
# Each way ends the program at once with one line of its own on standard error and exit
# code 1, or, where it can play, it starts no other process.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

PROMPT=(--row 1 "_D_eutsch / _e_nglish" --row 2 "" --cursor 1 2)

# The program on its own, bounded: sets $code and keeps standard error in $work/alone.
run_alone() {
  code=0
  timeout 10 env "$@" "$bin/drobbletop-gfx" 2>"$work/alone" || code=$?
  [ "$code" -ne 124 ] || fail "with $*: still waiting after 10 s"
}

expect_refused() {
  local pattern=$1
  shift
  run_alone "$@"
  [ "$code" -eq 1 ] || fail "with $*: exit code $code, expected 1"
  expect_one_line "$work/alone" "$pattern"
}

start_xvfb

# The X server ends mid-game, the game's connection is killed, or its window destroyed:
# Xlib's own handlers would print several lines and exit into a clean-up that waits on the
# dead connection for ever, at full CPU and deaf to SIGTERM.
start_game
expect_screen prompt-before-server-ends "${PROMPT[@]}"
stop_xvfb
expect_exit 1 5
expect_one_line "$work/stderr" "^drobbletop-gfx: lost the connection to the display$"

start_xvfb
start_game
expect_screen prompt-before-kill "${PROMPT[@]}"
xdotool windowkill "$window"
expect_exit 1 5
expect_one_line "$work/stderr" "^drobbletop-gfx: lost the connection to the display$"

start_game
expect_screen prompt-before-destroy "${PROMPT[@]}"
"$bin/x_window_request" "$window" destroy
expect_exit 1 5
expect_one_line "$work/stderr" "^drobbletop-gfx: lost the window$"

# The window gone as the program ends (destroyed from outside just before): the errors about
# it that its teardown meets leave the exit code the program chose, 0 or 130.
for chosen in 0 130; do
  code=0
  timeout 10 "$bin/gfx_quiet_teardown" "$chosen" 2>"$work/teardown" || code=$?
  [ "$code" -eq "$chosen" ] || fail "teardown without the window: exit code $code, expected $chosen: $(cat "$work/teardown")"
  if grep -q "drobbletop-gfx:" "$work/teardown"; then fail "teardown without the window: $(cat "$work/teardown")"; fi
done

# SDL drivers that show no window, and an empty choice, which SDL takes as any driver, the
# windowless ones included: the game would wait for keys no one can type.
expect_refused "names no video driver" SDL_VIDEODRIVER=
for driver in dummy offscreen; do
  expect_refused "video driver $driver shows no window" SDL_VIDEODRIVER=$driver
done
# SDL's message quotes the setting; its control characters never reach the terminal.
expect_refused "no display to open a window on: x?]0;title?" SDL_VIDEODRIVER=$'x\e]0;title\a'
if grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/alone"; then fail "a control character reached standard error"; fi

# The display libraries' own complaints stay off standard error: a refused authorization,
# and a Wayland display looked for with an unusable XDG_RUNTIME_DIR.
xauth -f "$work/cookie" add :0 . "$(mcookie)" 2>/dev/null
start_xvfb 1280x1024x24 -auth "$work/cookie"
expect_refused "^drobbletop-gfx: no display to open a window on: " XAUTHORITY="$work/empty-authority"
for runtime in "" relative; do
  expect_refused "^drobbletop-gfx: no display to open a window on: " -u DISPLAY WAYLAND_DISPLAY=wayland-0 \
    XDG_RUNTIME_DIR="$runtime"
done

# An X screen of 8 bits a pixel, with no visual of 8 bits a colour beside its own, gives no
# window surface to draw in: the one line names the depth.
start_xvfb 1280x1024x8
expect_refused "^drobbletop-gfx: cannot draw in the window: SDL has no surface for a screen of depth 8: " \
  DISPLAY="$DISPLAY"

start_xvfb

# Where no session bus runs, SDL's start would have libdbus launch one (dbus-launch), which
# outlives the game. Every process the game started would carry its environment's mark.
mark="DROBBLETOP_TEST_MARK=$$-$RANDOM"
start_game -u DBUS_SESSION_BUS_ADDRESS "$mark"
expect_screen prompt-without-bus "${PROMPT[@]}"
started=$(grep -lz -- "^$mark\$" /proc/[0-9]*/environ 2>/dev/null | grep -v "^/proc/$game_pid/" || true)
if [ -n "$started" ]; then
  pids=$(echo "$started" | sed 's|^/proc/\([0-9]*\)/environ$|\1|')
  ps -o pid,args -p $pids >&2 || true
  kill $pids 2>/dev/null || true
  fail "the game started other processes"
fi
kill -TERM "$game_pid"
expect_exit 143
[ ! -s "$work/stderr" ] || fail "stderr not empty: $(cat "$work/stderr")"

echo "gfx_hostile: passed"
