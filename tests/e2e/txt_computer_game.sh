# End-to-end: a whole game of drobbletop-txt against the computer in a real terminal. The
# program starts with --computer from a shell; the human takes the leftmost column that is
# not full on every move, whatever the computer does, until the game ends; then the result,
# "n" at the replay prompt, the farewell and exit code 0.
source "$(dirname "$0")/txt_tmux.bash"

txt_start_shell 80 25
txt_keys "DROBBLETOP_SEED=16 $txt_program --computer; echo \"exit \$?\"" Enter
txt_wait_for "_D_eutsch / _e_nglish"
txt_program_pid
txt_keys e
txt_wait_for "_e_nd"
txt_keys s
txt_wait_for "Your name player 1:"
txt_keys Ann Enter
txt_expect_soon "first turn" "$(printf 'Round: 1\nYour turn Ann')" txt_rows 14 15

# The leftmost column whose top cell (screen row 3, column 20 + 6 (c - 1)) is still 0.
free_column() {
    local top column
    top=$(txt_row 3)
    for column in 1 2 3 4 5 6 7; do
        if [ "${top:$((19 + 6 * (column - 1))):1}" = "0" ]; then
            echo "$column"
            return
        fi
    done
}

round=1
ended=""
while [ -z "$ended" ]; do
    txt_keys "$(free_column)"
    if [ $round -eq 1 ]; then
        # The computer is shown on the move for half a second before its coin drops.
        txt_expect_soon "the computer on the move" "$(printf 'Round: 2\nYour turn Computer')" txt_rows 14 15
    fi
    next=$((round + 2))
    for _ in $(seq $txt_patience); do
        screen=$(txt_rows 1 25)
        case $screen in
            *"has won this game!"* | *"D R A W G A M E"*) ended=yes; break ;;
            *"Round: $next"*"Your turn Ann"*) break ;;
        esac
        sleep 0.05
    done
    [ -n "$ended" ] || [[ $(txt_rows 14 15) == "Round: $next"* ]] || txt_fail "no turn $next after turn $round"
    round=$next
    [ $round -le 35 ] || txt_fail "the game went on past the board's last cell"
done

case $(txt_rows 1 25) in
    "Ann has won this game!"$'\n'"Computer has no chance." | "Computer has won this game!"$'\n'"Ann has no chance.") ;;
    "D R A W G A M E ! ! !") ;;
    *) txt_fail "an unexpected result screen" ;;
esac
txt_keys x
txt_expect_soon "replay prompt" 'One`s more? [Y/N]' txt_rows 1 25
txt_keys n
farewell="Thank you for playing our game! See you later..."
txt_expect_soon "farewell" "$farewell" txt_rows 1 25
txt_keys x
txt_wait_for "exit 0"
echo "PASS: txt_computer_game (ended after round $((round - 2)))"
