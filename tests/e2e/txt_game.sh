# End-to-end: a whole game of drobbletop-txt in a real terminal, from the menu's start key
# through the names and seven moves to player 1's line of four in column 1, the result, and
# "n" at the replay prompt to the farewell and exit code 0.
source "$(dirname "$0")/txt_tmux.bash"

txt_start 80 25
txt_to_name_prompt
txt_keys Ann Enter
txt_wait_for "Your name player 2:"
txt_keys Ben Enter

empty_row="                ║     ║     ║     ║     ║     ║     ║     ║"
cells() {  # the digits of one board row: cells 1 2 0 0 0 0 0
    local row="                ║" digit
    for digit in "$@"; do row+="  $digit  ║"; done
    printf '%s' "$row"
}
board() {  # the twelve grid rows below the blank first row, board rows 5 to 1 given as digits
    local row
    for row in "$@"; do
        printf '%s\n%s\n' "$empty_row" "$(cells $row)"
    done
    printf '%s\n%s' "                ╚═════╩═════╩═════╩═════╩═════╩═════╩═════╝" \
        "                   1     2     3     4     5     6     7"
}
expect_turn() {  # ROUND NAME BOARD-ROWS...: the screen of a move waiting for its key
    local round=$1 name=$2
    shift 2
    txt_expect_soon "board before round $round" "$(printf '\n%s' "$(board "$@")")" txt_rows 1 13
    txt_expect_soon "status of round $round" "$(printf 'Round: %s\nYour turn %s' "$round" "$name")" \
        txt_rows 14 15
    txt_expect_soon "cursor in round $round" "0,15" txt_pane '#{cursor_x},#{cursor_y}'
}

zero="0 0 0 0 0 0 0"
expect_turn 1 Ann "$zero" "$zero" "$zero" "$zero" "$zero"
txt_keys 1
expect_turn 2 Ben "$zero" "$zero" "$zero" "$zero" "1 0 0 0 0 0 0"
txt_keys 2
txt_keys 1
txt_keys 2
expect_turn 5 Ann "$zero" "$zero" "$zero" "1 2 0 0 0 0 0" "1 2 0 0 0 0 0"
# A wrong key shows its message; the key that dismisses it brings back the same move.
txt_keys 9
txt_wait_for "Your turn is impossible!!!"
txt_keys x
expect_turn 5 Ann "$zero" "$zero" "$zero" "1 2 0 0 0 0 0" "1 2 0 0 0 0 0"
txt_keys 1 2 1

txt_expect_soon "result" "$(printf 'Ann has won this game!\nBen has no chance.')" txt_rows 1 25
txt_keys x
txt_expect_soon "replay prompt" 'One`s more? [Y/N]' txt_rows 1 25
txt_keys n
farewell="Thank you for playing our game! See you later..."
txt_expect_soon "farewell" "$farewell" txt_rows 1 25
txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored
txt_expect_equal "normal screen" "$(txt_rows 1 25)" "$farewell"
echo "PASS: txt_game"
