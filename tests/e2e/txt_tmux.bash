# Shared steps of the end-to-end tests of drobbletop-txt: the program in a tmux pane of a
# private tmux server, keys sent with send-keys, the screen read with capture-pane. Sourced by
# the txt_*.sh tests (not a test itself: CTest runs only the *.sh files).
#
# The pane runs the program inside a small bash wrapper that records the terminal modes before
# and after it (stty -g), its exit code and its standard error in files of a private folder,
# and then waits on a read, so that the pane stays open and shows the normal screen as the
# program left it.

set -euo pipefail

txt_program="$1/drobbletop-txt"
[ -x "$txt_program" ] || { echo "FAIL: no program at $txt_program" >&2; exit 1; }

txt_dir=$(mktemp -d)
# Every wait polls 20 times a second for at most this many rounds (ten seconds), which also
# leaves room for a slow, busy machine.
txt_patience=200
# Each start gets a tmux server of its own, with its socket in the private folder: a socket is
# not reused at once after kill-server, and none is left behind.
txt_servers=0
txt_tmux=(false)
txt_new_server() {
    txt_servers=$((txt_servers + 1))
    txt_tmux=(tmux -S "$txt_dir/tmux-$txt_servers" -f "$txt_dir/tmux.conf")
}
# The pane's own terminal type; keys are sent as this type defines them.
cat > "$txt_dir/tmux.conf" <<'EOF'
set -g default-terminal screen-256color
set -g status off
EOF

txt_cleanup() {
    for ((n = 1; n <= txt_servers; n++)); do
        tmux -S "$txt_dir/tmux-$n" kill-server 2>/dev/null || true
    done
    rm -rf "$txt_dir"
}
trap txt_cleanup EXIT

txt_fail() {
    echo "FAIL: $*" >&2
    if "${txt_tmux[@]}" has-session 2>/dev/null; then
        echo "--- screen:" >&2
        "${txt_tmux[@]}" capture-pane -p >&2 || true
    fi
    exit 1
}

# txt_start COLUMNS ROWS [BEFORE]: starts the program in a pane of that size and waits until
# it runs; BEFORE is shell code the wrapper runs first (e.g. a trap).
txt_start() {
    txt_launch "$@"
    txt_program_pid
}

# txt_launch COLUMNS ROWS [BEFORE]: as txt_start, without waiting (for a program that may end
# at once).
txt_launch() {
    local columns=$1 rows=$2 before=${3:-}
    txt_new_server
    rm -f "$txt_dir"/rc "$txt_dir"/stderr "$txt_dir"/modes.*
    cat > "$txt_dir/wrapper" <<EOF
$before
stty -g > "$txt_dir/modes.before"
"$txt_program" 2> "$txt_dir/stderr"
echo \$? > "$txt_dir/rc"
stty -g > "$txt_dir/modes.after"
read -r _
EOF
    "${txt_tmux[@]}" new-session -d -x "$columns" -y "$rows" \
        env -u ESCDELAY LANG=C.UTF-8 LC_ALL=C.UTF-8 bash "$txt_dir/wrapper"
}

# txt_start_shell COLUMNS ROWS: an interactive bash with job control in a pane of that size,
# at the prompt "$ " (for tests that type the program's command themselves).
txt_start_shell() {
    txt_new_server
    "${txt_tmux[@]}" new-session -d -x "$1" -y "$2" \
        env -u ESCDELAY LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='$ ' bash --norc --noprofile -i
    txt_wait_for '$'
}

# txt_child_program PARENT: the process id of the program (drobbletop-txt, unless a test set
# txt_program to another) whose parent is PARENT, if any.
txt_child_program() {
    local stat pid comm state parent name
    name=$(basename "$txt_program")
    for stat in /proc/[0-9]*/stat; do
        { read -r pid comm state parent _ < "$stat"; } 2>/dev/null || continue
        if [ "$parent" = "$1" ] && [ "$comm" = "(${name:0:15})" ]; then
            echo "$pid"
            return
        fi
    done
}

# txt_program_pid: sets txt_pid to the program started from the pane's shell.
txt_program_pid() {
    local shell_pid
    shell_pid=$("${txt_tmux[@]}" display -p '#{pane_pid}')
    for _ in $(seq $txt_patience); do
        txt_pid=$(txt_child_program "$shell_pid")
        [ -n "$txt_pid" ] && return 0
        sleep 0.05
    done
    txt_fail "the program did not start"
}

txt_screen() { "${txt_tmux[@]}" capture-pane -p; }

# txt_rows FIRST LAST: those rows (1-based) of the screen, without trailing blanks; used as
# $(txt_rows ...), which also drops the blank rows at the end.
txt_rows() { txt_screen | sed -n "$1,$2p" | sed 's/ *$//'; }
txt_row() { txt_rows "$1" "$1"; }

# txt_pane FORMAT: a tmux format of the pane, e.g. '#{alternate_on}'.
txt_pane() { "${txt_tmux[@]}" display -p "$1"; }

# txt_keys KEYS...: tmux's key names and text. tmux takes its options only before the first key
# and types a later "-H" as text, so bytes go through txt_send_bytes, never among key names.
txt_keys() {
    local arg
    for arg in "${@:2}"; do
        [ "$arg" != -H ] || txt_fail "txt_keys $*: -H after a key would be typed as text; use txt_send_bytes"
    done
    "${txt_tmux[@]}" send-keys "$@"
}

# txt_send_bytes HEX...: those bytes, sent by one send-keys command (as one piece of input).
txt_send_bytes() { "${txt_tmux[@]}" send-keys -H "$@"; }

# The bytes the program has read so far, from its terminal and elsewhere.
txt_bytes_read() { awk '/^rchar:/ {print $2}' "/proc/$txt_pid/io"; }

# txt_keys_read KEYS...: sends the keys and waits until the program has read them, for keys
# that change nothing on the screen.
txt_keys_read() {
    local before
    before=$(txt_bytes_read)
    txt_keys "$@"
    for _ in $(seq $txt_patience); do
        [ "$(txt_bytes_read)" -gt "$before" ] && return 0
        sleep 0.05
    done
    txt_fail "the program did not read the keys $*"
}

# txt_wait_for TEXT: waits, ten seconds at most, until the screen shows TEXT.
txt_wait_for() {
    for _ in $(seq $txt_patience); do
        txt_screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    txt_fail "the screen never showed: $1"
}

# txt_to_name_prompt: from the language prompt of a program just started, in English, through
# the menu's start key to player 1's name prompt.
txt_to_name_prompt() {
    txt_wait_for "_D_eutsch / _e_nglish"
    txt_keys e
    txt_wait_for "_e_nd"
    txt_keys s
    txt_wait_for "Your name player 1:"
}

# txt_wait_for_exit: waits, ten seconds at most, until the program has ended, and sets
# txt_rc to its exit code.
txt_wait_for_exit() {
    for _ in $(seq $txt_patience); do
        if [ -s "$txt_dir/rc" ] && [ -s "$txt_dir/modes.after" ]; then
            txt_rc=$(cat "$txt_dir/rc")
            return 0
        fi
        sleep 0.05
    done
    txt_fail "the program did not end"
}

# txt_wait_for_end: waits, ten seconds at most, until the program's process is gone.
txt_wait_for_end() {
    for _ in $(seq $txt_patience); do
        kill -0 "$txt_pid" 2>/dev/null || return 0
        sleep 0.05
    done
    txt_fail "the program did not end"
}

txt_expect_equal() {  # WHAT ACTUAL EXPECTED
    [ "$2" = "$3" ] || txt_fail "$1: got '$2', expected '$3'"
}

# txt_expect_soon WHAT EXPECTED COMMAND...: waits, ten seconds at most, until the output of
# COMMAND is EXPECTED (a frame can reach the terminal in more than one piece).
txt_expect_soon() {
    local what=$1 expected=$2 actual
    shift 2
    for _ in $(seq $txt_patience); do
        actual=$("$@")
        [ "$actual" = "$expected" ] && return 0
        sleep 0.05
    done
    txt_fail "$what: got '$actual', expected '$expected'"
}

# txt_finish_at_replay: "n" at the English replay prompt, the farewell, its key and exit 0.
txt_finish_at_replay() {
    txt_expect_soon "replay prompt" 'One`s more? [Y/N]' txt_rows 1 25
    txt_keys n
    txt_expect_soon "farewell" "Thank you for playing our game! See you later..." txt_rows 1 25
    txt_keys x
    txt_wait_for "exit 0"
}

# txt_expect_restored: the terminal is as it was before the program: the same modes, the
# normal screen, the cursor shown and the cursor keys in their normal mode.
txt_expect_restored() {
    cmp -s "$txt_dir/modes.before" "$txt_dir/modes.after" ||
        txt_fail "terminal modes changed: $(cat "$txt_dir/modes.before") -> $(cat "$txt_dir/modes.after")"
    txt_expect_equal "alternate screen" "$(txt_pane '#{alternate_on}')" 0
    txt_expect_equal "cursor shown" "$(txt_pane '#{cursor_flag}')" 1
    txt_expect_equal "cursor keys mode" "$(txt_pane '#{keypad_cursor_flag}')" 0
}

txt_stderr() { cat "$txt_dir/stderr"; }

# txt_stop: ends the pane's server (and the program, if it still runs).
txt_stop() { "${txt_tmux[@]}" kill-server 2>/dev/null || true; }
