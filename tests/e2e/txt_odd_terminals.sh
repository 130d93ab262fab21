# End-to-end: drobbletop-txt on terminals and in situations that a careful player never meets
# but anyone can: signals whose default action ends a process, a stop sent from outside with
# a resize while stopped, sizes up to the largest a terminal can report, LINES and COLUMNS
# set to something else than the terminal's size, and terminal types that cannot place the
# cursor.
source "$(dirname "$0")/txt_tmux.bash"

# Each signal ends the program as it would by default, with the terminal given back first.
for signal in USR1 USR2 ALRM PIPE XCPU XFSZ VTALRM PROF TRAP SYS IO PWR QUIT RTMIN+3; do
    txt_start 80 25 "ulimit -c 0"
    txt_wait_for "_D_eutsch / _e_nglish"
    kill -s "$signal" "$txt_pid"
    txt_wait_for_exit
    txt_expect_equal "$signal: exit code" "$txt_rc" $((128 + $(kill -l "$signal")))
    txt_expect_restored
    txt_stop
done

# Stopped from outside and resized while stopped: after fg the keys are read one at a time
# and unechoed again, and the screen fits the new size.
txt_start_shell 80 25
txt_keys "$txt_program" Enter
txt_wait_for "_D_eutsch / _e_nglish"
txt_program_pid
kill -s STOP "$txt_pid"
txt_wait_for "Stopped"
"${txt_tmux[@]}" resize-window -x 60 -y 20
txt_keys fg Enter
txt_expect_soon "fg in a smaller terminal: the notice" "$(printf '%s\n' \
    "Bitte das Terminal auf mindestens 80 × 25 vergrößern" \
    "Please enlarge the terminal to at least 80 × 25")" txt_rows 1 20
"${txt_tmux[@]}" resize-window -x 80 -y 25
txt_wait_for "_D_eutsch / _e_nglish"
txt_keys e
txt_expect_soon "a key after fg" "_s_tart game" txt_row 4
txt_keys e
txt_wait_for "Thank you for playing our game! See you later..."
txt_keys x
txt_wait_for_end
txt_keys 'echo "exit code $?"' Enter
txt_wait_for "exit code 0"
txt_stop

# Terminal sizes up to the largest a terminal can report (set with stty inside an 80 x 25
# pane, within a memory limit that a screen of that size would break): the screen shows at
# the top left, and the game plays to the farewell. LINES and COLUMNS in the environment do
# not hide the real size.
for size in "32768 32768" "10000 10000" "65535 65535" "25 65535" "65535 80"; do
    set -- $size
    txt_start 80 25 "ulimit -v 400000; stty rows $1 cols $2"
    txt_wait_for "_D_eutsch / _e_nglish"
    txt_keys e
    txt_wait_for "_e_nd"
    txt_keys e
    txt_wait_for "Thank you for playing our game! See you later..."
    txt_keys x
    txt_wait_for_exit
    txt_expect_equal "$1 x $2: exit code" "$txt_rc" 0
    txt_expect_equal "$1 x $2: standard error" "$(txt_stderr)" ""
    txt_expect_restored
    txt_stop
done
txt_start 80 25 "shopt -u checkwinsize; export LINES=10 COLUMNS=30"
txt_expect_soon "LINES and COLUMNS set smaller" "_D_eutsch / _e_nglish" txt_rows 1 25
txt_stop
txt_start 60 20 "shopt -u checkwinsize; export LINES=25 COLUMNS=80"
txt_expect_soon "LINES and COLUMNS set larger" "Please enlarge the terminal to at least 80 × 25" txt_row 2
txt_stop

# Terminal types that cannot place the cursor: one line on standard error, exit code 1, the
# terminal untouched. The hard-copy type is made here (one that could place the cursor).
mkdir "$txt_dir/terminfo"
printf 'hardcopy-test|a printing terminal,\n\thc, cols#80, bel=^G, cr=\\r, ind=\\n, cup=\\E[%%i%%p1%%d;%%p2%%dH,\n' \
    > "$txt_dir/hardcopy.ti"
tic -o "$txt_dir/terminfo" "$txt_dir/hardcopy.ti"
for term in dumb hardcopy-test; do
    txt_launch 80 25 "export TERMINFO=$txt_dir/terminfo TERM=$term"
    txt_wait_for_exit
    txt_expect_equal "TERM=$term: exit code" "$txt_rc" 1
    txt_expect_equal "TERM=$term: lines on standard error" "$(wc -l < "$txt_dir/stderr")" 1
    txt_expect_restored
    txt_stop
done
echo "PASS: txt_odd_terminals"
