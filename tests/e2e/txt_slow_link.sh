# End-to-end: what a slow link (ssh) delivers a byte at a time, about 12 ms apart, is read as
# if it had come in one piece: at the name prompt a character in two pieces is typed, an OSC
# string, X10 and SGR mouse reports and the Linux console's F1 type nothing, and a key typed
# at human speed after Escape is a key of its own, while the same key at once after Escape is
# Alt with it (which types nothing). A sequence whose bytes come slower, 60 ms apart, lasts
# longer than the delay and is still read whole: the delay counts from each byte. The escape
# delay is the user's, 200 ms, so that a busy machine, which may hold a byte back for more
# than the usual 25 ms, does not cut a sequence: the pieces still come one by one, each in a
# read of its own.
source "$(dirname "$0")/txt_tmux.bash"

# slow_bytes HEX...: each byte in a write of its own, `gap` seconds (12 ms unless set) after
# the one before, all in one tmux command so that the gaps are the sleeps' and not the tmux
# client's start.
gap=0.012
slow_bytes() {
    local args=() hex
    for hex in "$@"; do
        [ ${#args[@]} -gt 0 ] && args+=(";" run-shell "sleep $gap" ";")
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

# A sequence that lasts longer than the delay, each byte well within it of the one before:
# an SGR mouse report (a click at column 10, row 10) a byte every 60 ms takes 600 ms, three
# times the delay, and still types nothing.
gap=0.06
slow_bytes 1b 5b 3c 30 3b 31 30 3b 31 30 4d 68
typed+=h
txt_expect_soon "a byte every 60 ms" "Your name player 1: $typed" name_row
gap=0.012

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
