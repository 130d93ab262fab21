# End-to-end: what a slow link (ssh) delivers a byte at a time, about 12 ms apart, is read as
# if it had come in one piece: at the name prompt a character in two pieces is typed, an OSC
# string, X10 and SGR mouse reports and the Linux console's F1 type nothing, and a key typed
# at human speed after Escape is a key of its own, while the same key at once after Escape is
# Alt with it (which types nothing). The escape delay is the user's, 200 ms, so that a busy
# machine, which may hold a byte back for more than the usual 25 ms, does not cut a sequence:
# the pieces still come one by one, each in a read of its own.
source "$(dirname "$0")/txt_tmux.bash"

# slow_bytes HEX...: each byte in a write of its own, 12 ms after the one before, all in one
# tmux command so that the gaps are the sleeps' and not the tmux client's start.
slow_bytes() {
    local args=() hex
    for hex in "$@"; do
        [ ${#args[@]} -gt 0 ] && args+=(";" run-shell "sleep 0.012" ";")
        args+=(send-keys -H "$hex")
    done
    "${txt_tmux[@]}" "${args[@]}"
}

name_row() { txt_row 1; }

txt_start 80 25 "export ESCDELAY=200"
txt_to_name_prompt
typed=""
for case in "ä|c3 a4" "a|1b 5d 30 3b 58 59 07 61" "b|1b 5b 4d 20 21 21 62" \
    "c|1b 5b 3c 30 3b 31 30 3b 31 30 4d 63" "d|1b 5b 5b 41 64" "ö|c3 b6"; do
    shows=${case%%|*} bytes=${case#*|}
    slow_bytes $bytes
    typed+=$shows
    txt_expect_soon "in pieces: $bytes" "Your name player 1: $typed" name_row
done

# Escape, and "e" 600 ms later: both keys (Escape adds nothing to a name); Escape and "f"
# 12 ms apart: Alt+F, which adds nothing either.
txt_keys Escape
sleep 0.6
txt_keys e
typed+=e
txt_expect_soon "Escape, then a key at human speed" "Your name player 1: $typed" name_row
slow_bytes 1b 66 67
typed+=g
txt_expect_soon "Escape and a key in pieces" "Your name player 1: $typed" name_row
txt_keys Enter
txt_wait_for "Your name player 2:"
txt_stop
echo "PASS: txt_slow_link"
