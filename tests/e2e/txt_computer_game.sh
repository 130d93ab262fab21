# End-to-end: whole games of drobbletop-txt against the computer in a real terminal, once with
# the computer as player 2 and once with it starting (--computer-first). The program starts
# from a shell; the human takes the leftmost column that is not full on every move, whatever
# the computer does, until the game ends; then the result, "n" at the replay prompt, the
# farewell and exit code 0.
source "$(dirname "$0")/txt_tmux.bash"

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

# Waits for the human's turn `round`, or the game's end; sets `ended`.
await_turn() {
    local round=$1 screen
    for _ in $(seq $txt_patience); do
        screen=$(txt_rows 1 25)
        case $screen in
            *"has won this game!"* | *"D R A W G A M E"*) ended=yes; return ;;
            *"Round: $round"*"Your turn Ann"*) return ;;
        esac
        sleep 0.05
    done
    txt_fail "no turn $round"
}

# play OPTIONS FIRST_HUMAN_ROUND
play() {
    local options=$1 round=$2
    txt_start_shell 80 25
    txt_keys "DROBBLETOP_SEED=16 $txt_program $options; echo \"exit \$?\"" Enter
    txt_wait_for "_D_eutsch / _e_nglish"
    txt_program_pid
    txt_keys e
    txt_wait_for "_e_nd"
    txt_keys s
    if [ "$round" -eq 1 ]; then
        txt_wait_for "Your name player 1:"
    else
        # The computer's name stands at player 1's prompt as if typed.
        txt_expect_soon "the computer's name" "$(printf 'Your name player 1: Computer\nYour name player 2:')" txt_rows 1 2
    fi
    txt_keys Ann Enter
    if [ "$round" -eq 2 ]; then
        # The computer is shown on the move for half a second before its first coin drops.
        txt_expect_soon "the computer on the move" "$(printf 'Round: 1\nYour turn Computer')" txt_rows 14 15
    fi
    txt_expect_soon "first turn" "$(printf 'Round: %s\nYour turn Ann' "$round")" txt_rows 14 15

    ended=""
    while [ -z "$ended" ]; do
        txt_keys "$(free_column)"
        if [ "$round" -le 2 ]; then
            txt_expect_soon "the computer on the move" "$(printf 'Round: %s\nYour turn Computer' $((round + 1)))" \
                txt_rows 14 15
        fi
        round=$((round + 2))
        [ $round -le 36 ] || txt_fail "the game went on past the board's last cell"
        await_turn $round
    done

    case $(txt_rows 1 25) in
        "Ann has won this game!"$'\n'"Computer has no chance." | "Computer has won this game!"$'\n'"Ann has no chance.") ;;
        "D R A W G A M E ! ! !") ;;
        *) txt_fail "an unexpected result screen" ;;
    esac
    txt_keys x
    txt_finish_at_replay
    echo "the computer ${options}: ended after round $((round - 2))"
}

play --computer 1
play "--computer=good --computer-first" 2
echo "PASS: txt_computer_game"
