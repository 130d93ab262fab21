# End-to-end: a practice game of drobbletop-txt in a real terminal (--practice): the hint above
# the grid with its legend below, two take-backs with Backspace, a win, the screen that tells
# where the game turned, the replay prompt, the farewell and exit code 0.
source "$(dirname "$0")/txt_tmux.bash"

txt_start_shell 80 25
txt_keys "$txt_program --practice; echo \"exit \$?\"" Enter
txt_wait_for "_D_eutsch / _e_nglish"
txt_program_pid
txt_keys e
txt_wait_for "_e_nd"
txt_keys s
txt_wait_for "Your name player 1:"
txt_keys Ann Enter
txt_wait_for "Your name player 2:"
txt_keys Ben Enter
txt_expect_soon "first turn" "$(printf 'Round: 1\nYour turn Ann')" txt_rows 14 15

txt_keys 4 4 5
txt_expect_soon "fourth turn" "$(printf 'Round: 4\nYour turn Ben')" txt_rows 14 15
# The hint: a mark over each column, the legend below; the status stays.
txt_keys '?'
txt_expect_soon "the legend" "Wn: win with n of your coins  D: draw  Ln: lost after n of your coins" txt_row 22
marks=$(txt_row 1)
[[ $marks =~ ^\ {17}(W[0-9]+|D|L[0-9]+|full)(\ +(W[0-9]+|D|L[0-9]+|full)){6}$ ]] \
    || txt_fail "no mark over each column: '$marks'"
txt_expect_equal "the status with the hint" "$(txt_rows 14 15)" "$(printf 'Round: 4\nYour turn Ben')"

# Two coins taken back: the board of the game's first coin, Ben on the move, no hint.
txt_keys BSpace
txt_expect_soon "one coin taken back" "$(printf 'Round: 3\nYour turn Ann')" txt_rows 14 15
txt_keys BSpace
txt_expect_soon "two coins taken back" "$(printf 'Round: 2\nYour turn Ben')" txt_rows 14 15
txt_expect_equal "the bottom row" "$(txt_row 11)" "                ║  0  ║  0  ║  0  ║  1  ║  0  ║  0  ║  0  ║"
txt_expect_equal "no hint" "$(txt_row 1)$(txt_row 22)" ""

# Ann's four in the bottom row, then the review.
txt_keys 1 5 1 6 1 7
txt_expect_soon "the result" "$(printf 'Ann has won this game!\nBen has no chance.')" txt_rows 1 2
txt_keys x
txt_expect_soon "the review" "$(printf 'Where the game turned\n\nThe game: 4151617')" txt_rows 1 3
case $(txt_rows 4 5) in
    *"Ann gave nothing away"* | *"Round "*": Ann played column "*) ;;
    *) txt_fail "no line for Ann: $(txt_rows 4 5)" ;;
esac
txt_expect_equal "the key to go on" "$(txt_row 7)" "Press a key to go on."
txt_keys x
txt_finish_at_replay
echo "PASS: txt_practice"
