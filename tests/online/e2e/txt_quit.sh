#!/usr/bin/env bash
# A device that is ended from outside mid-game (Ctrl+C, SIGTERM, a hang-up) says goodbye on
# its way out: the other device tells at once that its player left, without the wait for a
# device that may come back, and ends as after "no"; the broker then keeps nothing of the
# game. Once for each way of ending, each time with the exit code that way gives.
source "$(dirname "$0")/online_devices.bash"

broker_start
# How each way ends device two, and the exit code it gives (128 + the signal).
for way in ctrl-c term hup; do
    txt_pair en en
    names_then_moves 12
    round_on two 3
    case $way in
        ctrl-c) keys_to two C-c; code=130 ;;
        term) kill -TERM "$(pid_of two)"; code=143 ;;
        hup) kill -HUP "$(pid_of two)"; code=129 ;;
    esac
    wait_on one "Ben has left the game."
    wait_on one "Thank you for playing our game! See you later..."
    keys_to one x
    expect_equal "$way: exit code of Ann's device" "$(exit_of one)" 0
    expect_equal "$way: exit code of Ben's device" "$(exit_of two)" $code
    expect_soon "$way: what the broker keeps of the game" "" retained_topics
    device_stop one
    device_stop two
done
echo "PASS: online txt_quit"
