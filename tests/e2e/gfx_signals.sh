#!/usr/bin/env bash
# drobbletop-gfx and the quit signals at any moment: SIGTERM ends it with 143 and SIGINT with
# 130 from its first milliseconds on, while SDL starts and puts its own handlers in place;
# started with SIGINT ignored, it stays ignored and the game plays on.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

PROMPT=(--row 1 "_D_eutsch / _e_nglish" --row 2 "" --cursor 1 2)

start_xvfb

# Several tries at each delay after the program's start, from before SDL starts to a window
# on the screen. Job control keeps SIGINT from being ignored in a background job.
set -m
for delay in 0 0.004 0.008 0.012 0.016 0.02 0.025 0.03 0.05 0.1; do
  for try in 1 2 3; do
    for signal in TERM INT; do
      "$bin/drobbletop-gfx" 2>"$work/stderr" &
      game_pid=$!
      until [ /proc/"$game_pid"/exe -ef "$bin/drobbletop-gfx" ]; do :; done
      sleep "$delay"
      kill -"$signal" "$game_pid" || fail "the game ended before SIG$signal after $delay s: $(cat "$work/stderr")"
      expected=143
      [ "$signal" = TERM ] || expected=130
      expect_exit "$expected"
    done
  done
done
set +m

# Ignored when the program starts, the interrupt does not end it, nor does it reach SDL.
start_game --ignore-signal=INT
expect_screen prompt-interrupt-ignored "${PROMPT[@]}"
kill -INT "$game_pid"
press e
expect_screen menu-after-ignored-interrupt --row 4 "_s_tart game"
kill -0 "$game_pid" || fail "the ignored interrupt ended the game"
kill -TERM "$game_pid"
expect_exit 143
expect_no_window

echo "gfx_signals: passed"
