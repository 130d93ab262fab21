#!/usr/bin/env bash
# Two text editions whose links drop mid-game: the broker killed and started again on the same
# port (with nothing kept: the devices publish their state again), and one device's
# connection cut for 10 s by a proxy between it and the broker. Each time both devices say
# what they wait for, keys typed meanwhile count for nothing, and the game goes on exactly
# where it stood, the same on both, to the end.
source "$(dirname "$0")/online_devices.bash"

# expect_board_kept WHAT: both devices show the board and status they showed before the drop
# (kept in $work/before.one and .two) and no notice.
expect_board_kept() {
    local device
    for device in one two; do
        expect_soon "$1: the notice of $device gone" "" rows_of "$device" 25 25
        expect_equal "$1: the board of $device" "$(rows_of "$device" 1 15)" "$(cat "$work/before.$device")"
    done
}

keep_boards() {
    local device
    for device in one two; do rows_of "$device" 1 15 > "$work/before.$device"; done
}

expect_ann_wins() {
    wait_on one "Ann has won this game!"
    wait_on two "Ann has won this game!"
    expect_equal "$1: the same result on both" "$(screen_of two)" "$(screen_of one)"
}

# The broker restarted: both devices lose their own link.
broker_start
txt_pair en en
names_then_moves 1212
round_on one 5
keep_boards
broker_stop KILL
wait_on one "$LINK_LOST"
wait_on two "$LINK_LOST"
keys_to one 3
keys_to two 4
sleep 1
broker_start
expect_board_kept "broker restarted"
play_online 121 5
expect_ann_wins "broker restarted"
device_stop one
device_stop two

# Ben's connection cut for 10 s: his device has lost its link, Ann's waits for his device.
proxy_port=$(free_port)
/usr/bin/python3 "$(dirname "$0")/cutting_proxy.py" "$proxy_port" "$broker_port" > "$work/proxy.log" 2>&1 &
proxy_pid=$!
helpers+=("$proxy_pid")
wait_for_port "$proxy_port" "the proxy"
two_url="mqtt://127.0.0.1:$proxy_port"
txt_pair en en
names_then_moves 12121
round_on two 6
keep_boards
kill -USR1 "$proxy_pid"
wait_on two "$LINK_LOST"
wait_on one "$WAITING_FOR_BEN"
keys_to two 1
keys_to one 1
sleep 10
kill -USR2 "$proxy_pid"
expect_board_kept "connection cut"
play_online 21 6
expect_ann_wins "connection cut"
echo "PASS: online txt_links"
