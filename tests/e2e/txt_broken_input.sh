# End-to-end: broken and foreign input never freezes drobbletop-txt nor becomes keys. A byte
# that is not UTF-8 (a lone lead byte, a stray continuation byte, an overlong form, 0xFE, 0xFF)
# delivers nothing and the very next key works, at every kind of prompt; the ending signals
# still end the program while such a byte waits; mouse reports and OSC, DCS and APC strings
# never become moves or name characters; and 64 KiB of keys pasted at once are taken in order.
source "$(dirname "$0")/txt_tmux.bash"

# Byte sequences in hex that are no UTF-8 character, among them a second byte just outside its
# range after E0, ED, F0 and F4, and an overlong "1" (which would play a move).
broken=("c3" "e4" "80" "bf" "c0 af" "e0 80 af" "f0 82 82 ac" "ed a0 80" "f4 90 80 80" "fe" "ff" "e2 82"
    "f0 80 80 b1" "e0 9f bf" "ed bf bf" "f0 8f bf bf" "f4 bf bf bf")

send_bytes() { local hex; for hex in "$@"; do txt_keys -H $hex; done; }

empty_row="                ║     ║     ║     ║     ║     ║     ║     ║"
board_rows() {  # the grid's twelve rows below the blank first row, board rows 5 to 1 as digits
    local row digit line
    for row in "$@"; do
        line="                ║"
        for digit in $row; do line+="  $digit  ║"; done
        printf '%s\n%s\n' "$empty_row" "$line"
    done
    printf '%s\n%s' "                ╚═════╩═════╩═════╩═════╩═════╩═════╩═════╝" \
        "                   1     2     3     4     5     6     7"
}
zero="0 0 0 0 0 0 0"
expect_board() {  # WHAT ROUND BOTTOM-ROW: a board with coins in its bottom row only
    txt_expect_soon "$1: board" "$(printf '\n%s' "$(board_rows "$zero" "$zero" "$zero" "$zero" "$3")")" \
        txt_rows 1 13
    txt_expect_soon "$1: round" "Round: $2" txt_row 14
}

# Every broken sequence before the key of each prompt: the language prompt (any key but "e"
# would choose German), the menu (a wrong key would show its message), both name lines and
# the move prompt.
txt_start 80 25
txt_wait_for "_D_eutsch / _e_nglish"
send_bytes "${broken[@]}"
txt_keys e
txt_wait_for "_e_nd"
send_bytes "${broken[@]}"
txt_keys s
txt_wait_for "Your name player 1:"
name=""
for bytes in "${broken[@]}"; do
    send_bytes "$bytes"
    txt_keys a
    name+=a
done
txt_keys Enter
txt_wait_for "Your name player 2:"
txt_expect_equal "name typed among broken bytes" "$(txt_row 1)" "Your name player 1: $name"
# Player 2's name, "Ben", with a lone lead byte before each of its letters.
txt_send_bytes c3
txt_keys B
txt_send_bytes e4
txt_keys e
txt_send_bytes ff
txt_keys n Enter
expect_board "broken bytes at the move prompt" 1 "$zero"
send_bytes "${broken[@]}"
txt_keys 4
expect_board "move after broken bytes" 2 "0 0 0 1 0 0 0"
txt_expect_equal "name typed after lone lead bytes" "$(txt_row 15)" "Your turn Ben"
txt_expect_equal "no error message" "$(txt_row 16)" ""

# Sequences that are no key: SGR and X10 mouse reports (a click at column 10, row 10, and at
# "1", "1"), OSC strings ended by BEL and by ST, a DCS and an APC string.
foreign=("1b 5b 3c 30 3b 31 30 3b 31 30 4d" "1b 5b 3c 30 3b 31 30 3b 31 30 6d" "1b 5b 4d 20 31 31"
    "1b 5d 30 3b 31 32 33 07" "1b 5d 32 3b 34 35 1b 5c" "1b 50 31 24 72 33 1b 5c" "1b 5f 35 36 1b 5c")
send_bytes "${foreign[@]}"
txt_keys 3
expect_board "move after mouse reports and strings" 3 "0 0 2 1 0 0 0"
txt_expect_equal "no error message" "$(txt_row 16)" ""

# The wait for the key that takes a message away, and the farewell's wait for a key: a broken
# byte taken as a key would end them, and "x" would then be a move or come too late.
txt_keys 9
txt_wait_for "Your turn is impossible!!!"
send_bytes "${broken[@]}"
txt_keys x
expect_board "after the message" 3 "0 0 2 1 0 0 0"
txt_expect_soon "the message is gone" "" txt_row 16
txt_keys q
txt_wait_for "Thank you for playing our game! See you later..."
for bytes in "${broken[@]}"; do txt_keys_read -H $bytes; done
kill -0 "$txt_pid" 2>/dev/null || txt_fail "a broken byte ended the farewell"
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored

# A lone lead byte does not hold the program in a read: SIGTERM and Ctrl+C end it.
for case in "TERM 143" "C-c 130"; do
    set -- $case
    txt_start 80 25
    txt_wait_for "_D_eutsch / _e_nglish"
    txt_keys_read -H e4
    if [ "$1" = C-c ]; then txt_keys C-c; else kill -s "$1" "$txt_pid"; fi
    txt_wait_for_exit
    txt_expect_equal "$1 after a lone lead byte: exit code" "$txt_rc" "$2"
    txt_expect_restored
done

# At the name prompt, mouse reports and strings add nothing to the name, whether the terminal
# type names the X10 report (screen) or the SGR one (xterm) as its mouse key.
for term in screen-256color xterm-256color; do
    txt_start 80 25 "export TERM=$term"
    txt_to_name_prompt
    txt_keys A
    send_bytes "${foreign[@]}"
    txt_keys nn Enter
    txt_wait_for "Your name player 2:"
    txt_expect_equal "$term: name among mouse reports and strings" "$(txt_row 1)" "Your name player 1: Ann"
    txt_stop
done

# 64 KiB pasted at once: two names far beyond the line's 126 characters and four moves.
txt_start 80 25
txt_to_name_prompt
{ head -c 32760 /dev/zero | tr '\0' A; printf '\r'; head -c 32760 /dev/zero | tr '\0' B; printf '\r1234'; } \
    > "$txt_dir/paste"
txt_expect_equal "pasted bytes" "$(wc -c < "$txt_dir/paste")" 65526
"${txt_tmux[@]}" load-buffer "$txt_dir/paste"
"${txt_tmux[@]}" paste-buffer -d
expect_board "after the pasted game" 5 "1 2 1 2 0 0 0"
txt_expect_equal "status after the pasted game" "$(txt_row 15)" "Your turn $(head -c 70 /dev/zero | tr '\0' A)"
txt_keys q
txt_wait_for "Thank you for playing our game! See you later..."
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code after the pasted game" "$txt_rc" 0
txt_expect_restored
echo "PASS: txt_broken_input"
