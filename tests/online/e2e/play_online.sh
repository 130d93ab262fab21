#!/usr/bin/env bash
# The script behind `make play-online`, on free ports and a folder of pages of its own: it
# prints the commands and links on its ports, its broker carries a message, its bridge and the
# pages answer, two text editions meet through it, a port in use is one line and exit code 1,
# and Ctrl+C (SIGINT) stops all three, leaving the ports free.
source "$(dirname "$0")/online_devices.bash"
play="$(cd "$(dirname "$0")/../../.." && pwd)/scripts/online/play"

mkdir -p "$work/pages"
echo "the pages" > "$work/pages/index.html"
broker_port=$(free_port) ws_port=$(free_port) web_port=$(free_port)
setsid "$play" "$bin" "$work/pages" "$broker_port" "$ws_port" "$web_port" > "$work/play.out" 2> "$work/play.err" &
play_pid=$!
groups+=("$play_pid")
wait_for_port "$web_port" "make play-online's pages"
printed() { grep -cF -- "$1" "$work/play.out" || true; }
expect_soon "what it prints" 1 printed "drobbletop-txt.html?online=ws://127.0.0.1:$ws_port&join=CODE"
for line in "$bin/drobbletop-txt --online=mqtt://127.0.0.1:$broker_port" \
    "$bin/drobbletop-txt --online=mqtt://127.0.0.1:$broker_port --join=CODE" \
    "$bin/drobbletop-gfx --online=mqtt://127.0.0.1:$broker_port"; do
    grep -qxF "  $line" "$work/play.out" || fail "it does not print '$line': $(cat "$work/play.out")"
done
expect_equal "the pages" "$(/usr/bin/python3 -c 'import sys, urllib.request
print(urllib.request.urlopen(sys.argv[1], timeout=5).read().decode().strip())' "http://127.0.0.1:$web_port/")" "the pages"
port_open "$ws_port" || fail "the bridge does not listen"

# The broker's listener takes the programs: two text editions get to their names.
txt_pair en en
keys_to one Ann
expect_soon "player 1's name on two" "Your name player 1: Ann" rows_of two 1 1
device_stop one
device_stop two

# Another one on the same ports: the line, exit code 1.
code=0
"$play" "$bin" "$work/pages" "$broker_port" "$ws_port" "$web_port" > /dev/null 2> "$work/second.err" || code=$?
expect_equal "a second one's exit code" "$code" 1
grep -q "port $broker_port of 127.0.0.1 is in use already" "$work/second.err" || fail "no line on the port in use: $(cat "$work/second.err")"

# Ctrl+C reaches the whole group, as in a terminal.
kill -INT -- "-$play_pid"
for _ in $(seq $patience); do
    kill -0 "$play_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$play_pid" 2>/dev/null && fail "it did not stop at Ctrl+C"
for port in "$broker_port" "$ws_port" "$web_port"; do
    ! port_open "$port" || fail "port $port still takes connections after Ctrl+C"
done
echo "PASS: online play_online"
