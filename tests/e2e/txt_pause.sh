# End-to-end: the terminal host's pause, which the game takes before it shows a move. The
# keys pressed meanwhile, and those pressed while the program worked before it, are dropped,
# key sequences and a character begun among them included (the rest of the character that
# comes after the pause is no key either), and the first key after it arrives; a sequence
# still coming when the time is up is followed to its end, so that its tail is no key;
# SIGTERM and Ctrl+C end the program in the middle of it.
source "$(dirname "$0")/txt_tmux.bash"
txt_program="$1/txt_pause_probe"
[ -x "$txt_program" ] || txt_fail "no program at $txt_program"

txt_start 80 25
txt_wait_for "pausing"
txt_keys a Up F5
txt_send_bytes 1b 5b 31 3b 35  # Ctrl+Left in two pieces
txt_send_bytes 44
txt_send_bytes c3  # the first byte of "ä"
txt_wait_for "done"
txt_send_bytes a4
txt_keys z
txt_expect_soon "the first key after the pause" "key 122" txt_row 3
txt_expect_equal "nothing before it" "$(txt_row 4)" ""
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored
txt_stop

# Work that outlasts the pause leaves no time to wait, and the keys that came during the work,
# waiting to be read when the pause begins, are dropped all the same.
txt_start 80 25 "export WORK_MS=2000 PAUSE_MS=500"
txt_wait_for "pausing"
txt_keys a Up F5
txt_send_bytes 1b 5b 31 3b 35
txt_send_bytes 44
txt_wait_for "done"
txt_keys z
txt_expect_soon "the first key after the work" "key 122" txt_row 3
txt_expect_equal "nothing before it" "$(txt_row 4)" ""
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_stop

# Ctrl+Left begun in the pause and ended a while after its time is up, within the escape
# delay (here the user's 3 s): the pause lasts until the sequence is complete, and neither its
# last byte nor the tail "5D" (which at the move prompt would drop a coin into column 5)
# becomes a key.
for tail in "35 44|1b 5b 31 3b" "44|1b 5b 31 3b 35"; do
    after=${tail%%|*} before=${tail#*|}
    txt_start 80 25 "export PAUSE_MS=300 ESCDELAY=3000"
    txt_wait_for "pausing"
    txt_send_bytes $before
    sleep 0.8
    txt_send_bytes $after
    txt_wait_for "done"
    txt_keys z
    txt_expect_soon "the first key after a sequence that outlasts the pause ($before | $after)" "key 122" txt_row 3
    txt_expect_equal "nothing before it" "$(txt_row 4)" ""
    txt_stop
done

# An Escape alone early in the pause is dropped once the escape delay has passed, and the
# pause goes on: a digit pressed 300 ms later is dropped too, and plays no move.
txt_start 80 25
txt_wait_for "pausing"
txt_keys Escape
sleep 0.3
txt_keys 5
txt_wait_for "done"
txt_keys z
txt_expect_soon "the first key after an Escape and a digit in the pause" "key 122" txt_row 3
txt_expect_equal "nothing before it" "$(txt_row 4)" ""
txt_stop

# A pause of a minute: the end within the ten seconds that the wait for it allows is an end
# in the middle of the pause.
for case in "TERM 143" "C-c 130"; do
    set -- $case
    txt_start 80 25 "export PAUSE_MS=60000"
    txt_wait_for "pausing"
    if [ "$1" = C-c ]; then txt_keys C-c; else kill -s "$1" "$txt_pid"; fi
    txt_wait_for_exit
    txt_expect_equal "$1 in the pause: exit code" "$txt_rc" "$2"
    txt_expect_restored
    txt_stop
done
echo "PASS: txt_pause"
