#!/usr/bin/env bash
# Resident memory of drobbletop-gfx beside a trivial SDL2 window, under a private Xvfb:
# for each program, the median over ROUNDS runs (alternating, in one run of this script) of
# the peak (VmHWM) after it showed its first screens, and of the resident size (VmRSS) a
# second later, while it waits, with its split into anonymous, file and shared memory.
#
#   gfx_memory.sh BIN_DIR [ROUNDS]
set -euo pipefail
bin=$(cd "$1" && pwd)
rounds=${2:-7}
source "$(dirname "$0")/gfx_session.bash"

field() { awk -v name="$1:" '$1 == name {print $2}' "/proc/$2/status"; }

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Runs PROGRAM until its window shows, lets it settle, optionally presses KEYS, and prints
# "peak rss anon file shmem" in KiB.
measure() {
  local program=$1 title=$2 keys=$3 pid window
  "$program" 2>/dev/null &
  pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
  [ -n "$window" ] || fail "$program: no window within 10 s"
  sleep 0.5
  if [ -n "$keys" ]; then
    xdotool windowfocus --sync "$window"
    press $keys
  fi
  sleep 1
  echo "$(field VmHWM $pid) $(field VmRSS $pid) $(field RssAnon $pid) $(field RssFile $pid) $(field RssShmem $pid)"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
}

# Both without a session bus, which drobbletop-gfx never asks for and the trivial window
# would otherwise launch.
export DBUS_SESSION_BUS_ADDRESS=disabled:
start_xvfb
for _ in $(seq "$rounds"); do
  measure "$bin/gfx_trivial_window" trivial "" >>"$work/trivial"
  # The language prompt, the menu, the colour selection and the first name.
  measure "$bin/drobbletop-gfx" Drobbletop "e s 1 2 a b Return" >>"$work/game"
done

printf '%-22s %8s %8s %8s %8s %8s   (KiB, medians of %d runs)\n' program peak resident anon file shmem "$rounds"
for which in trivial game; do
  row=()
  for column in 1 2 3 4 5; do row+=("$(cut -d' ' -f$column "$work/$which" | median)"); done
  printf '%-22s %8s %8s %8s %8s %8s\n' "$which" "${row[@]}"
done
