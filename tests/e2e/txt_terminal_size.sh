# End-to-end: drobbletop-txt in a terminal smaller than 80 x 25 shows only a notice in both
# languages and gives no key to the game; growing the terminal repaints the screen, a larger
# one shows it at the top left, and shrinking it again brings back the notice (shortened to
# fit).
source "$(dirname "$0")/txt_tmux.bash"

resize() { "${txt_tmux[@]}" resize-window -x "$1" -y "$2"; }

txt_start 60 20
txt_expect_soon "notice at 60 x 20" "$(printf '%s\n' \
    "Bitte das Terminal auf mindestens 80 × 25 vergrößern" \
    "Please enlarge the terminal to at least 80 × 25")" txt_rows 1 20

# Taken by the game, "e" would choose English; while the notice shows it is dropped.
txt_keys_read e
resize 80 25
txt_expect_soon "language prompt after growing" "_D_eutsch / _e_nglish" txt_rows 1 25
txt_expect_soon "cursor after growing" "0,1" txt_pane '#{cursor_x},#{cursor_y}'

resize 100 30
txt_expect_soon "larger terminal: the screen at the top left" "_D_eutsch / _e_nglish" txt_rows 1 30

txt_keys e
txt_wait_for "_e_nd"
menu=$(txt_rows 1 30)

resize 40 10
txt_expect_soon "notice at 40 x 10" "$(printf '%s\n' "Mindestens 80 × 25" "At least 80 × 25")" txt_rows 1 10
resize 80 25
txt_expect_soon "menu after growing again" "$menu" txt_rows 1 25

# One side too short is enough for the notice: the height alone, then the width alone; the
# menu's end key pressed meanwhile is dropped.
for size in "80 20" "79 25"; do
    resize $size
    txt_expect_soon "notice at ${size/ / x }" "$(printf '%s\n' \
        "Bitte das Terminal auf mindestens 80 × 25 vergrößern" \
        "Please enlarge the terminal to at least 80 × 25")" txt_rows 1 2
    txt_keys_read e
    resize 80 25
    txt_expect_soon "menu after ${size/ / x }" "$menu" txt_rows 1 25
done
txt_expect_soon "cursor below the menu" "0,7" txt_pane '#{cursor_x},#{cursor_y}'

txt_keys e
txt_wait_for "Thank you for playing our game! See you later..."
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored
echo "PASS: txt_terminal_size"
