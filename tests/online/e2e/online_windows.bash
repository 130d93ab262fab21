# The graphics edition as a device of the online tests, sourced after online_devices.bash: a
# private Xvfb wide enough for two windows side by side (so that neither covers the other's
# screenshot), each window of drobbletop-gfx found by its process, given the keyboard before
# each key, and its text screen read by gfx_screen_check.

# Starts the private Xvfb through the X driver and sets DISPLAY.
xvfb_start() {
    "$bin/x_driver" serve 2700x1100x24 > "$work/display" 2> "$work/xvfb.log" &
    helpers+=($!)
    for _ in $(seq $patience); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number: $(cat "$work/xvfb.log")"
    export DISPLAY=$(head -n 1 "$work/display")
}

declare -A window_of window_pid

# window_start NAME LEFT ARGUMENTS...: drobbletop-gfx with the arguments, its window moved to
# x = LEFT.
window_start() {
    local name=$1 left=$2 pid window
    shift 2
    env -u DROBBLETOP_BROKER -u DROBBLETOP_BROKER_PASSWORD -u DROBBLETOP_BROKER_CA \
        "$bin/drobbletop-gfx" "$@" 2> "$work/$name.stderr" &
    pid=$!
    helpers+=("$pid")
    window_pid[$name]=$pid
    window=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Drobbletop$' | head -n 1) || true
    [ -n "$window" ] || fail "no window of $name within 10 s"
    xdotool windowmove --sync "$window" "$left" 0
    window_of[$name]=$window
}

window_focus() { timeout 5 xdotool windowfocus --sync "${window_of[$1]}" || fail "could not focus the window of $1"; }
# window_keys NAME COMBINATION...: key combinations as xdotool names them.
window_keys() { local name=$1; shift; window_focus "$name"; "$bin/x_driver" keys "$@"; }
# window_line NAME TEXT: the text typed and Return.
window_line() { window_focus "$1"; "$bin/x_driver" text "$2"; "$bin/x_driver" keys Return; }

# window_rows NAME: the rows of its text screen as gfx_screen_check reads them ("N|text").
window_rows() {
    xwd -id "${window_of[$1]}" -silent > "$work/$1.xwd" 2>/dev/null || return 0
    "$bin/gfx_screen_check" "$work/$1.xwd" --show --row 25 "~" 2>/dev/null | grep -E '^ ?[0-9]+\|' || true
}

# window_wait NAME TEXT [SECONDS]: until its text screen shows TEXT (ten seconds unless told).
window_wait() {
    local rounds=$((${3:-10} * 5))
    for _ in $(seq $rounds); do
        window_rows "$1" | grep -qF -- "$2" && return 0
        sleep 0.2
    done
    fail "the window of $1 never showed: $2; it shows:
$(window_rows "$1")"
}

# window_expect NAME WHAT CHECKS...: until a screenshot passes gfx_pixels_check's checks.
window_expect() {
    local name=$1 what=$2
    shift 2
    for _ in $(seq 50); do
        xwd -id "${window_of[$name]}" -silent > "$work/$name.xwd" 2>/dev/null &&
            "$bin/gfx_pixels_check" "$work/$name.xwd" "$@" > /dev/null 2>&1 && return 0
        sleep 0.2
    done
    "$bin/gfx_pixels_check" "$work/$name.xwd" "$@" >&2 || true
    fail "the window of $name: $what"
}

# The code its invitation shows.
window_code() {
    window_wait "$1" "Game code:"
    window_rows "$1" | code_in "$1"
}

# window_exit NAME [SECONDS]: waits until its program has ended and sets window_rc to its
# exit code (not in a $(...): only this shell can wait for it, and a child not waited for stays
# a zombie that kill -0 still finds).
window_exit() {
    local pid=${window_pid[$1]} rounds=$((${2:-10} * 20))
    for _ in $(seq $rounds); do
        [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
        sleep 0.05
    done
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo Z)" = Z ] || fail "the program of $1 did not end; it shows:
$(window_rows "$1")"
    window_rc=0
    wait "$pid" || window_rc=$?
}
