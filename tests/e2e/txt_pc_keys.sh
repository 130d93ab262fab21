# End-to-end: the keys that the terminal keeps for itself elsewhere, and the keys with Shift,
# Ctrl or Alt, reach drobbletop-txt as the PC keyboard gave them. Ctrl+S, Ctrl+Q and Ctrl+\
# are wrong menu keys like any other (no frozen screen, no quit); a modified key is 0 and its
# code, so on an information page (which any key ends) the code is then read as the menu's
# key: Ctrl+Left 0x73 "s", Alt+F2 0x69 "i", Ctrl+F6 0x63 "c", Ctrl+F8 0x65 "e". Both with a
# terminal type that names the modified keys and with one that does not. The keypad's digits
# play moves.
source "$(dirname "$0")/txt_tmux.bash"

wrong_key() {  # KEY: the menu answers KEY with its message, and Enter brings the menu back
    txt_keys "$1"
    txt_expect_soon "$1 at the menu" "wrong input" txt_row 8
    txt_keys Enter
    txt_expect_soon "menu again after $1" "" txt_row 8
}

txt_start 80 25
txt_wait_for "_D_eutsch / _e_nglish"
txt_keys e
txt_wait_for "_e_nd"
wrong_key C-s
wrong_key C-q
wrong_key 'C-\'
txt_keys e
txt_wait_for "Thank you for playing our game! See you later..."
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored  # flow control and the quit character are back

# The page's key, then the key it shows: "Instructions" and "DROBBLETOP" are the two pages.
for term in tmux-256color screen-256color; do
    txt_start 80 25 "export TERM=$term"
    txt_wait_for "_D_eutsch / _e_nglish"
    txt_keys e
    txt_wait_for "_e_nd"
    # Shift+Tab is 0 and 0x0F: a wrong key, and 0x0F the key that takes the message away.
    txt_keys BTab i
    txt_wait_for "Instructions for Drobbletop"
    txt_keys x
    txt_wait_for "_e_nd"
    txt_expect_equal "$term: menu after Shift+Tab" "$(txt_row 8)" ""
    for case in "M-F2|Instructions for Drobbletop" "C-F6|DROBBLETOP" "S-F1|wrong input" \
        "C-Home|wrong input" "M-NPage|wrong input" "C-Up|wrong input"; do
        key=${case%%|*} shows=${case#*|}
        txt_keys i
        txt_wait_for "Instructions for Drobbletop"
        txt_keys "$key"
        txt_wait_for "$shows"
        txt_keys Enter
        txt_wait_for "_e_nd"
        txt_expect_soon "$term: menu after $key" "" txt_row 8
    done
    txt_keys i
    txt_wait_for "Instructions for Drobbletop"
    if [ $term = tmux-256color ]; then
        txt_keys C-F8
    else
        txt_keys C-Left
        txt_wait_for "Your name player 1:"
        txt_keys A Enter B Enter q
    fi
    txt_wait_for "Thank you for playing our game! See you later..."
    txt_keys x
    txt_wait_for_exit
    txt_expect_equal "$term: exit code" "$txt_rc" 0
    txt_expect_restored
done
# The keypad's digits play moves: in the keypad's application mode, which the program sets,
# the terminal sends them as escape sequences (SS3 q ... y).
txt_start 80 25
txt_to_name_prompt
txt_keys A Enter B Enter
txt_wait_for "Round: 1"
txt_keys KP4
txt_expect_soon "keypad 4: the coin" "                ║  0  ║  0  ║  0  ║  1  ║  0  ║  0  ║  0  ║" txt_row 11
txt_keys KP4
txt_expect_soon "keypad 4 again: the coin" "                ║  0  ║  0  ║  0  ║  2  ║  0  ║  0  ║  0  ║" txt_row 9
txt_keys q
txt_wait_for "Thank you for playing our game! See you later..."
txt_keys KPEnter
txt_wait_for_exit
txt_expect_equal "keypad: exit code" "$txt_rc" 0
echo "PASS: txt_pc_keys"
