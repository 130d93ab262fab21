# Shared steps of the end-to-end tests of online play: a private mosquitto on a free port of
# 127.0.0.1, written and started by the test (never the system's service), and devices, each
# a built program in a tmux pane of its own private tmux server, keys sent with send-keys and
# the screen read with capture-pane. Sourced by the *.sh tests of this folder (not a test
# itself: CTest runs only the *.sh files). Every wait is bounded; the cleanup stops all.
#   TEST.sh BIN_DIR

set -euo pipefail

bin=$(cd "$1" && pwd)
txt_program="$bin/drobbletop-txt"
[ -x "$txt_program" ] || { echo "FAIL: no program at $txt_program" >&2; exit 1; }
work=$(mktemp -d)
# Every wait polls 20 times a second for at most this many rounds (ten seconds).
patience=200
devices=()
broker_pid=""
broker_port=""
helpers=()  # further processes of the test (a proxy, a bridge), stopped at the end
groups=()   # process groups of the test's own (started with setsid), stopped at the end

cat > "$work/tmux.conf" <<'EOF'
set -g default-terminal screen-256color
set -g status off
EOF

cleanup() {
    local device pid
    for device in "${devices[@]}"; do
        tmux -S "$work/tmux-$device" kill-server 2>/dev/null || true
    done
    for pid in "${groups[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
    for pid in "${helpers[@]}" $broker_pid; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local device
    echo "FAIL: $*" >&2
    for device in "${devices[@]}"; do
        if tmux -S "$work/tmux-$device" has-session 2>/dev/null; then
            echo "--- screen of $device:" >&2
            tmux -S "$work/tmux-$device" capture-pane -p >&2 || true
        fi
        [ ! -s "$work/$device.stderr" ] || { echo "--- stderr of $device:" >&2; cat "$work/$device.stderr" >&2; }
    done
    [ ! -s "$work/broker.log" ] || { echo "--- broker:" >&2; tail -n 20 "$work/broker.log" >&2; }
    exit 1
}

expect_equal() {  # WHAT ACTUAL EXPECTED
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

# A port of 127.0.0.1 that nothing listens on now.
free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# port_open PORT: whether something on 127.0.0.1 takes connections on it.
port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# wait_for_port PORT WHAT: ten seconds at most.
wait_for_port() {
    for _ in $(seq $patience); do
        port_open "$1" && return 0
        sleep 0.05
    done
    fail "$2 did not listen on port $1"
}

# broker_start [LISTENER-SETTINGS]: a mosquitto with one listener on 127.0.0.1 (on the same
# port as before once it has one) and the settings given (anonymous clients unless told).
broker_start() {
    local settings=${1:-allow_anonymous true}
    [ -n "$broker_port" ] || broker_port=$(free_port)
    # Started as root, mosquitto would become the user `mosquitto`, who cannot read the test's
    # folder: it stays the user who runs the test.
    printf 'user %s\nlistener %s 127.0.0.1\n%s\npersistence false\nlog_dest stderr\n' "$(id -un)" \
        "$broker_port" "$settings" > "$work/broker.conf"
    mosquitto -c "$work/broker.conf" 2>> "$work/broker.log" &
    broker_pid=$!
    wait_for_port "$broker_port" "the broker"
}

# broker_stop [SIGNAL]: ends the broker (TERM unless told) and waits for it.
broker_stop() {
    [ -n "$broker_pid" ] || return 0
    kill "-${1:-TERM}" "$broker_pid" 2>/dev/null || true
    wait "$broker_pid" 2>/dev/null || true
    broker_pid=""
}

broker_url() { echo "mqtt://127.0.0.1:$broker_port"; }

# publish TOPIC -m PAYLOAD | -f FILE: one message of an outsider, through the broker.
publish() {
    local topic=$1
    shift
    timeout 10 mosquitto_pub -h 127.0.0.1 -p "$broker_port" -q 1 -t "$topic" "$@" ||
        fail "mosquitto_pub could not publish to $topic"
}

# retained TOPIC: the message the broker keeps on the topic (empty when none).
retained() {
    timeout 5 mosquitto_sub -h 127.0.0.1 -p "$broker_port" -t "$1" -C 1 -W 1 2>/dev/null || true
}

# retained_topics: every topic of the games on the broker that it keeps a message on, one a line.
retained_topics() {
    timeout 10 mosquitto_sub -h 127.0.0.1 -p "$broker_port" -t 'drobbletop/#' -v --retained-only -W 1 2>/dev/null |
        cut -d' ' -f1 || true
}

# device_start NAME PROGRAM [ARGUMENTS...]: the program (a path) in a pane of 80 x 25 of its
# own tmux server, its standard error and exit code kept; the variables in device_env
# (VAR=VALUE) go into its environment.
device_env=()
device_start() {
    local name=$1 program=$2
    shift 2
    devices+=("$name")
    rm -f "$work/$name.rc" "$work/$name.stderr"
    {
        printf '%q ' "$program" "$@"
        printf '2> %q\necho $? > %q\nread -r _\n' "$work/$name.stderr" "$work/$name.rc"
    } > "$work/$name.wrapper"
    tmux -S "$work/tmux-$name" -f "$work/tmux.conf" new-session -d -x 80 -y 25 \
        env -u ESCDELAY -u DROBBLETOP_BROKER -u DROBBLETOP_BROKER_PASSWORD -u DROBBLETOP_BROKER_CA \
        LANG=C.UTF-8 LC_ALL=C.UTF-8 "${device_env[@]}" bash "$work/$name.wrapper"
}

device_stop() { tmux -S "$work/tmux-$1" kill-server 2>/dev/null || true; }
screen_of() { tmux -S "$work/tmux-$1" capture-pane -p; }
# rows_of NAME FIRST LAST: those rows (1-based) without trailing blanks (blank rows at the end
# dropped by the $(...) that reads it).
rows_of() { screen_of "$1" | sed -n "$2,$3p" | sed 's/ *$//'; }
keys_to() { local name=$1; shift; tmux -S "$work/tmux-$name" send-keys "$@"; }

# wait_on NAME TEXT [SECONDS]: until the device's screen shows TEXT (ten seconds unless told).
wait_on() {
    local rounds=$((${3:-10} * 20))
    for _ in $(seq $rounds); do
        screen_of "$1" | grep -qF -- "$2" && return 0
        sleep 0.05
    done
    fail "the screen of $1 never showed: $2"
}

# expect_soon WHAT EXPECTED COMMAND...: until the output of COMMAND is EXPECTED, ten seconds
# at most.
expect_soon() {
    local what=$1 expected=$2 actual
    shift 2
    for _ in $(seq $patience); do
        actual=$("$@")
        [ "$actual" = "$expected" ] && return 0
        sleep 0.05
    done
    fail "$what: got '$actual', expected '$expected'"
}

# exit_of NAME [SECONDS]: waits until the device's program has ended and prints its exit code.
exit_of() {
    local rounds=$((${2:-10} * 20))
    for _ in $(seq $rounds); do
        [ -s "$work/$1.rc" ] && { cat "$work/$1.rc"; return 0; }
        sleep 0.05
    done
    fail "the program of $1 did not end"
}

stderr_of() { cat "$work/$1.stderr"; }

# pid_of NAME: the program's process, the child of the pane's shell.
pid_of() {
    local shell stat pid comm state parent
    shell=$(tmux -S "$work/tmux-$1" display -p '#{pane_pid}')
    for _ in $(seq $patience); do
        for stat in /proc/[0-9]*/stat; do
            { read -r pid comm state parent _ < "$stat"; } 2>/dev/null || continue
            [ "$parent" = "$shell" ] && [ "$comm" != "(bash)" ] && { echo "$pid"; return 0; }
        done
        sleep 0.05
    done
    fail "no program runs in the pane of $1"
}

# The game code of the invitation's rows on standard input.
code_in() { sed -n 's/.*Game code: *\([A-Z0-9-]*\).*/\1/p' | grep . || fail "no game code on the screen of $1"; }

# The game code the creator's invitation shows.
code_on() {
    wait_on "$1" "Game code:"
    screen_of "$1" | code_in "$1"
}

# The language keys and the menu's start key of each language.
language_key() { [ "$1" = de ] && echo d || echo e; }
menu_line() { [ "$1" = de ] && echo "_E_nde" || echo "_e_nd"; }
name_prompt() { [ "$1" = de ] && echo "Dein Name Spieler $2:" || echo "Your name player $2:"; }

# txt_pair CREATOR-LANGUAGE JOINER-LANGUAGE [ARGUMENTS...]: a broker is running; the text
# edition creates as device "one" and joins as device "two" (through the broker's address in
# two_url when set), each chooses its language and "start game", and both stand at player 1's
# name prompt. The game's code is in game_code.
two_url=""
game_code=""
txt_pair() {
    local first=$1 second=$2
    shift 2
    device_start one "$txt_program" --online="$(broker_url)" "$@"
    game_code=$(code_on one)
    device_start two "$txt_program" --online="${two_url:-$(broker_url)}" --join="$game_code" "$@"
    wait_on one "_D_eutsch / _e_nglish"
    wait_on two "_D_eutsch / _e_nglish"
    keys_to one "$(language_key "$first")"
    keys_to two "$(language_key "$second")"
    wait_on one "$(menu_line "$first")"
    wait_on two "$(menu_line "$second")"
    keys_to one s
    keys_to two s
    wait_on one "$(name_prompt "$first" 1)"
    wait_on two "$(name_prompt "$second" 1)"
}

# round_on NAME ROUND: until the device's status shows that round (in either language).
round_on() {
    for _ in $(seq $patience); do
        screen_of "$1" | grep -qE "(Round|Zug-Nr): $2( |\$)" && return 0
        sleep 0.05
    done
    fail "$1 never showed round $2"
}

# play_online COLUMNS [ROUND]: the moves from that round on (1 unless told), each typed on the
# mover's own device (one for player 1, two for player 2) once it shows its round.
play_online() {
    local columns=$1 round=${2:-1} i device
    for ((i = 0; i < ${#columns}; i++, round++)); do
        device=one
        ((round % 2 == 1)) || device=two
        round_on "$device" $round
        keys_to "$device" "${columns:i:1}"
    done
}

# names_then_moves COLUMNS: Ann on device one and Ben on device two type their names, then the
# moves are played from round 1.
names_then_moves() {
    keys_to one Ann Enter
    wait_on two "$(name_prompt en 2)"
    keys_to two Ben Enter
    play_online "$1"
}

# The notices of an online game, in English.
LINK_LOST="The connection is lost; trying again..."
WAITING_FOR_BEN="Waiting for the device of Ben..."
