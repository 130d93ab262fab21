#!/usr/bin/env bash
# Whatever an outsider who knows the code publishes to the game's topics with mosquitto_pub,
# while player 2 is on the move: junk, 2 KiB of random bytes, a message too long, another
# protocol version, a device that is not on the seat, an old and a skipped sequence number, a
# key of player 1's device on player 2's seat, forged presence and state. Neither screen
# changes, and the game goes on to the same end on both.
source "$(dirname "$0")/online_devices.bash"

broker_start
txt_pair en en
names_then_moves 121
round_on two 4
root="drobbletop/${game_code//-/}"
# The devices' ids, from their retained states ("DT1 state t DEVICE ...").
ann=$(retained "$root/p1" | cut -d' ' -f4)
ben=$(retained "$root/p2" | cut -d' ' -f4)
[[ $ann =~ ^[0-9a-f]{16}$ && $ben =~ ^[0-9a-f]{16}$ ]] || fail "no device ids in the retained states: '$ann' '$ben'"
stranger=0123456789abcdef
before_one=$(screen_of one)
before_two=$(screen_of two)

head -c 2048 /dev/urandom > "$work/junk"
long_name=$(printf '41%.0s' $(seq 600))
for topic in p1 p1/on p1/k p2 p2/on p2/k; do
    publish "$root/$topic" -m "hello"
    publish "$root/$topic" -f "$work/junk"
    publish "$root/$topic" -m "DT1 state t $ben 1 6 1 - $long_name 42656e 0 0 1212 -"
done
# Ben's next key is his sixth: column 3 (code 51) forged every way that does not fit.
forged_keys=(
    "p2/k DT2 key $ben 6 0000000000000000 51 c"       # another version
    "p2/k DT1 key $stranger 6 0000000000000000 51 c"  # a device not on the seat
    "p2/k DT1 key $ben 5 0000000000000000 51 c"       # a sequence number already taken
    "p2/k DT1 key $ben 9 0000000000000000 51 c"       # one beyond the next
    "p2/k DT1 key $ann 6 0000000000000000 51 c"       # player 1's device on seat 2
    "p1/k DT1 key $ben 7 0000000000000000 51 c"       # player 2's device on seat 1
    "p2/k DT1 key $ben 6 0000000000000000 51"         # a field missing
    "p2/k DT1 key $ben 6 0000000000000000 051 c"      # a field of another written form
    "p2/on DT1 left $stranger 1"                      # someone else's presence
    "p2/on DT1 lost $ben 0"                           # an older connection's
    "p1/on DT1 left $ben 1"
    "p2 DT1 state t $stranger 1 0 1 - - - 0 0 - -"    # someone else's state
    "p1 DT1 state g $ann 1 6 2 $stranger - - 0 0 - -" # another edition, another player 2
)
for forged in "${forged_keys[@]}"; do
    publish "$root/${forged%% *}" -m "${forged#* }"
done
# Time for the devices to read them all.
sleep 1
expect_equal "the screen of one after the forgeries" "$(screen_of one)" "$before_one"
expect_equal "the screen of two after the forgeries" "$(screen_of two)" "$before_two"

play_online 2121 4
wait_on one "Ann has won this game!"
wait_on two "Ann has won this game!"
expect_equal "the same result on both" "$(screen_of two)" "$(screen_of one)"
echo "PASS: online txt_forged"
