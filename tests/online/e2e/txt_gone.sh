#!/usr/bin/env bash
# A device killed mid-game (SIGKILL: it says nothing more): the broker publishes its last will,
# the other device waits for it at once, says that its player did not come back once the
# patience of 60 s has passed, and ends as after "no" at the replay prompt, leaving nothing of
# the game on the broker. This waits out the whole patience, hence the one test of it.
source "$(dirname "$0")/online_devices.bash"

PATIENCE_SECONDS=60
broker_start
txt_pair en en
names_then_moves 121
round_on two 4
kill -KILL "$(pid_of two)"
killed_at=$SECONDS
wait_on one "$WAITING_FOR_BEN"
# Ann's keys meanwhile are not moves.
keys_to one 2
# The patience, plus the broker's detection and a busy machine's slack.
wait_on one "Ben did not come back and has left the game." $((PATIENCE_SECONDS + 15))
waited=$((SECONDS - killed_at))
[ "$waited" -ge $((PATIENCE_SECONDS - 1)) ] || fail "Ann's device gave up after $waited s, before the patience"
wait_on one "Thank you for playing our game! See you later..."
keys_to one x
expect_equal "exit code" "$(exit_of one)" 0
# The device that gave up took with it what the killed one had left on the broker.
expect_equal "what the broker keeps of the game" "$(retained_topics)" ""
echo "PASS: online txt_gone (gave up after $waited s)"
