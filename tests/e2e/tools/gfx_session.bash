# Helpers of the end-to-end tests of drobbletop-gfx, sourced by tests/e2e/gfx_*.sh: a
# private Xvfb and keys through the X driver (x_driver, which the benchmarks share), the game
# started on it, its window's screenshots checked by gfx_screen_check, and every wait
# bounded. Expects $bin, the folder of the built programs.

work=$(mktemp -d)
failures="$bin/../e2e-screenshots"
xvfb_pid=""
wm_pid=""
game_pid=""
window=""

stop_xvfb() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  wm_pid=""
  xvfb_pid=""
}

cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A private Xvfb through the X driver, with a screen of 1280 x 1024 of 24 bits unless SCREEN
# says otherwise; further arguments go to Xvfb. A server already running is stopped first.
start_xvfb() {
  local screen=${1:-1280x1024x24}
  shift || true
  stop_xvfb
  : >"$work/display"
  "$bin/x_driver" serve "$screen" "$@" >"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb gave no display number within 10 s"
  export DISPLAY=$(head -n 1 "$work/display")
}

# Openbox on the running server, with its own settings' folder; waits until it manages
# the screen.
start_window_manager() {
  mkdir -p "$work/home"
  HOME="$work/home" openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "the window manager did not start: $(cat "$work/wm.log")"
}

# Starts the game (with the environment settings given, VAR=VALUE), waits for its window
# and gives it the keyboard.
start_game() {
  env "$@" "$bin/drobbletop-gfx" 2>"$work/stderr" &
  game_pid=$!
  watch_game
}

# Waits for the window of the game started as $game_pid and gives it the keyboard.
watch_game() {
  # Only a mapped window takes the focus; a window manager maps it a moment after it exists.
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Drobbletop$' | head -n 1) || true
  [ -n "$window" ] || fail "no window titled Drobbletop within 10 s"
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not focus the window"
}

# Key combinations as xdotool names them, and plain text, typed through the X driver.
press() { "$bin/x_driver" keys "$@"; }
type_text() { "$bin/x_driver" text "$1"; }
# A line typed and ended with Return, as at the name and replay prompts.
type_line() { type_text "$1"; press Return; }

# The left end of the outer circle of the coin in column c (1-7), row r (1-5), in frame pixels.
coin_edge() { echo $((50 + 90 * ($1 - 1) - 39)) $((360 - 80 * ($2 - 1))); }

# Waits up to 10 s for a screenshot of the window that CHECKER (a tool in $bin) accepts with
# the given arguments; on time-out keeps the screenshot (XWD and PNG) in $failures and prints
# what the checker says of it, with its own EXTRA option.
expect_shot() {
  local checker=$1 extra=$2 name=$3
  shift 3
  local shot="$work/$name.xwd"
  for _ in $(seq 50); do
    if xwd -id "$window" -silent >"$shot" 2>/dev/null && "$bin/$checker" "$shot" "$@" >"$work/check.log"; then
      return 0
    fi
    sleep 0.2
  done
  mkdir -p "$failures"
  cp "$shot" "$failures/$name.xwd"
  "$bin/$checker" "$shot" --png "$failures/$name.png" $extra "$@" >&2 || true
  fail "screen '$name' not as expected; screenshot kept in $failures/$name.png"
}

# The text screen as gfx_screen_check's arguments say, its rows printed on failure.
expect_screen() { expect_shot gfx_screen_check --show "$@"; }
# Colours of pixels and text cells as gfx_pixels_check's arguments say.
expect_pixels() { expect_shot gfx_pixels_check "" "$@"; }

# finish_english_game WINNER LOSER: the English result screen of a won game, Enter, then
# finish_at_replay.
finish_english_game() {
  expect_screen winner --row 1 "$1 has won this game!" --row 2 "$2 has no chance." --row 3 "" --cursor 1 3
  press Return
  finish_at_replay
}

# finish_at_replay: "n" at the English replay prompt, the farewell and its key, exit code 0 and
# nothing on standard error.
finish_at_replay() {
  expect_screen replay --row 1 "One\`s more? [Y/N]" --row 2 "" --cursor 1 2
  type_line n
  expect_screen farewell --row 1 "Thank you for playing our game! See you later..."
  press space
  expect_exit 0
  [ ! -s "$work/stderr" ] || fail "stderr not empty: $(cat "$work/stderr")"
}

# Waits up to 10 s (or SECONDS) for the game to end and checks its exit code.
expect_exit() {
  local expected=$1 seconds=${2:-10}
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within $seconds s"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected; stderr: $(cat "$work/stderr")"
}

# The game's window is gone from the display.
expect_no_window() {
  xdotool search --name '^Drobbletop$' >/dev/null 2>&1 && fail "the window is still there after the game ended"
  return 0
}

# Standard error holds exactly one line, which matches PATTERN.
expect_one_line() {
  local file=$1 pattern=$2
  [ "$(wc -l <"$file")" -eq 1 ] && grep -q -- "$pattern" "$file" ||
    fail "standard error is not one line matching '$pattern': $(cat "$file")"
}

# The console fonts are swapped for a folder's own within a mount namespace of the game's,
# so that the program needs no way to be told where its fonts are. Empty where no mount
# namespace can be had, as root or through a user namespace.
font_namespace=()
if unshare --mount true 2>/dev/null; then
  font_namespace=(unshare --mount)
elif unshare --user --map-root-user --mount true 2>/dev/null; then
  font_namespace=(unshare --user --map-root-user --mount)
fi

# Runs COMMAND with FOLDER in the place of the console fonts.
with_fonts() {
  local folder=$1
  shift
  "${font_namespace[@]}" sh -c 'mount --bind "$1" /usr/share/consolefonts && shift && exec "$@"' sh "$folder" "$@"
}
