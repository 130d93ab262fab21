# End-to-end: drobbletop-txt against input that a careless or hostile user gives it: ESCDELAY
# set to what is no usable delay, Alt+P, Alt+X and Alt+] followed at once by typing (as after
# a stall on a slow link), and the 8-bit form of a key's sequence.
source "$(dirname "$0")/txt_tmux.bash"

# expect_name_after_escape SETTING NAME: Escape and "Ann" 300 ms later, with ESCDELAY set so,
# give that name: "Ann" where the delay is 25 ms, "nn" where it is longer than 300 ms (Escape
# and "A" are then Alt+A, which types nothing).
expect_name_after_escape() {
    txt_start 80 25 "export ESCDELAY='$1'"
    txt_to_name_prompt
    txt_keys Escape
    sleep 0.3
    txt_keys Ann Enter
    txt_wait_for "Your name player 2:"
    txt_expect_equal "ESCDELAY='$1'" "$(txt_row 1)" "Your name player 1: $2"
    txt_stop
}
for setting in "" abc -5 99999999999 10001 "200 ms"; do expect_name_after_escape "$setting" Ann; done
for setting in 1000 10000; do expect_name_after_escape "$setting" nn; done

# At the name prompt: Escape and "P", "X" or "]", then three letters 5 ms later and one more
# 40 ms later; the letters are typed. The bytes go in one tmux command, so that the gaps are
# the sleeps'.
txt_start 80 25
txt_to_name_prompt
for introducer in 50 58 5d; do
    "${txt_tmux[@]}" send-keys -H 1b "$introducer" ";" run-shell "sleep 0.005" ";" send-keys abc ";" \
        run-shell "sleep 0.04" ";" send-keys d
done
txt_expect_soon "typing after Alt+P, Alt+X and Alt+]" "Your name player 1: abcdabcdabcd" txt_row 1

# The 8-bit CSI as a character (U+009B) in a name, and as a byte at the move prompt: Ctrl+Up,
# which types nothing, and which at the move prompt is a wrong key (its 0) whose message its
# scan code takes away; its parameters never become a name's characters or a move.
txt_keys Enter
txt_wait_for "Your name player 2:"
txt_keys B
txt_send_bytes c2 9b 31 3b 35 41
txt_keys en Enter
txt_wait_for "Round: 1"
txt_send_bytes 9b 31 3b 35 41
txt_keys 4
txt_expect_soon "the move after an 8-bit Ctrl+Up" \
    "                ║  0  ║  0  ║  0  ║  1  ║  0  ║  0  ║  0  ║" txt_row 11
txt_expect_soon "player 2's name" "Your turn Ben" txt_row 15
txt_expect_equal "no message" "$(txt_row 16)" ""
txt_stop
echo "PASS: txt_hostile"
