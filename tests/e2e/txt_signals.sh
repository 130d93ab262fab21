# End-to-end: every way out of drobbletop-txt other than the farewell gives the terminal back
# as it was: Ctrl+C, SIGTERM, SIGHUP, a crash, and a terminal that goes away (129, or 1 where
# the hang-up signal was ignored); Ctrl+Z too, until fg brings the program back; without a
# terminal it does not start. While it waits for a key it uses no CPU.
source "$(dirname "$0")/txt_tmux.bash"

# The CPU time (user + system, in clock ticks) the program has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$txt_pid/stat"; }

# Ctrl+C, and the three signals sent to the program alone: the exit code, an untouched
# terminal, nothing on standard error. A crash takes the signal's own course (bash reports
# 128 + its number) after restoring the terminal.
for case in "C-c 130" "TERM 143" "HUP 129" "SEGV 139" "ABRT 134"; do
    set -- $case
    txt_start 80 25 "ulimit -c 0"
    txt_wait_for "_D_eutsch / _e_nglish"
    txt_keys e
    txt_wait_for "_e_nd"
    if [ "$1" = C-c ]; then txt_keys C-c; else kill -s "$1" "$txt_pid"; fi
    txt_wait_for_exit
    txt_expect_equal "$1: exit code" "$txt_rc" "$2"
    txt_expect_restored
    txt_expect_equal "$1: standard error" "$(txt_stderr)" ""
    txt_stop
done

# A signal that comes while the program is busy with keys (so that it arrives before the key
# wait blocks again) is answered as soon as it waits: 64 KiB of wrong menu keys and SIGTERM.
txt_start 80 25
txt_wait_for "_D_eutsch / _e_nglish"
txt_keys e
txt_wait_for "_e_nd"
head -c 65536 /dev/zero | tr '\0' x > "$txt_dir/paste"
"${txt_tmux[@]}" load-buffer "$txt_dir/paste"
"${txt_tmux[@]}" paste-buffer -d
kill -s TERM "$txt_pid"
txt_wait_for_exit
txt_expect_equal "TERM while busy: exit code" "$txt_rc" 143
txt_expect_restored
txt_stop

# Ctrl+Z gives the shell its terminal back, and fg brings the program's screen back whole.
txt_start_shell 80 25
txt_keys "$txt_program" Enter
txt_wait_for "_D_eutsch / _e_nglish"
txt_program_pid
txt_keys e
txt_wait_for "_e_nd"
menu=$(txt_rows 1 25)
txt_keys C-z
txt_wait_for "Stopped"
txt_expect_soon "Ctrl+Z: alternate screen" 0 txt_pane '#{alternate_on}'
txt_expect_equal "Ctrl+Z: cursor shown" "$(txt_pane '#{cursor_flag}')" 1
txt_expect_equal "Ctrl+Z: cursor keys mode" "$(txt_pane '#{keypad_cursor_flag}')" 0
txt_keys fg Enter
txt_expect_soon "fg: the menu again" "$menu" txt_rows 1 25
txt_keys e
txt_wait_for "Thank you for playing our game! See you later..."
txt_keys x
txt_wait_for_end
txt_keys 'echo "exit code $?"' Enter
txt_wait_for "exit code 0"
txt_stop

# Waiting for a key costs nothing: no polling loop, no timer.
txt_start 80 25
txt_wait_for "_D_eutsch / _e_nglish"
before=$(cpu_ticks)
sleep 1
after=$(cpu_ticks)
[ $((after - before)) -le 1 ] || txt_fail "used $((after - before)) ticks of CPU in one second of waiting"
txt_stop

# The terminal goes away (its pane is killed) under an interactive shell, which passes the
# hang-up on to its jobs a moment after the program has seen its input end: the program ends
# as the hang-up signal ends it, with 129 and nothing on standard error, every time. (A shell
# between them that traps the hang-up, and so survives it, records the exit code.)
for _ in 1 2 3; do
    txt_start_shell 80 25
    rm -f "$txt_dir/rc" "$txt_dir/stderr"
    txt_keys "bash -c 'trap : HUP; $txt_program 2> $txt_dir/stderr; echo \$? > $txt_dir/rc'" Enter
    txt_wait_for "_D_eutsch / _e_nglish"
    "${txt_tmux[@]}" new-window -d "read -r _"
    "${txt_tmux[@]}" kill-pane -t 0
    for _ in $(seq $txt_patience); do [ -s "$txt_dir/rc" ] && break; sleep 0.05; done
    txt_expect_equal "terminal closed: exit code" "$(cat "$txt_dir/rc")" 129
    txt_expect_equal "terminal closed: standard error" "$(cat "$txt_dir/stderr")" ""
    txt_stop
done

# The terminal goes away (its pane is killed) while the program ignores the hang-up signal:
# it notices that its input has ended, gives the terminal back, says so in one line and ends
# with code 1 at once instead of reading on forever.
txt_start 80 25 "trap '' HUP"
txt_wait_for "_D_eutsch / _e_nglish"
"${txt_tmux[@]}" new-window -d "read -r _"  # keeps the server once the program's pane is gone
"${txt_tmux[@]}" kill-pane -t 0
txt_wait_for_end
for _ in $(seq $txt_patience); do [ -s "$txt_dir/rc" ] && break; sleep 0.05; done
txt_expect_equal "terminal gone: exit code" "$(cat "$txt_dir/rc")" 1
txt_expect_equal "terminal gone: lines on standard error" "$(wc -l < "$txt_dir/stderr")" 1
txt_stop

# Without a terminal on standard input, or on standard output, it does not start: one line on
# standard error, exit code 1, and not a byte to the terminal or to the file. (script gives it
# a terminal for the other one.)
for redirect in "< /dev/null" "> $txt_dir/stdout"; do
    status=0
    : > "$txt_dir/stdout"
    script -qec "$txt_program $redirect 2> $txt_dir/stderr" /dev/null < /dev/null > "$txt_dir/terminal" ||
        status=$?
    txt_expect_equal "no terminal ($redirect): exit code" "$status" 1
    txt_expect_equal "no terminal ($redirect): lines on standard error" "$(wc -l < "$txt_dir/stderr")" 1
    txt_expect_equal "no terminal ($redirect): bytes written" "$(cat "$txt_dir/terminal" "$txt_dir/stdout" | wc -c)" 0
done
echo "PASS: txt_signals"
