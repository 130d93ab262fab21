#!/usr/bin/env bash
# Two text editions through a real broker, one in English and one in German: a whole game to
# a win (with a wrong key and its message on the way), "yes" on both devices, and a second
# game to a draw; each device's result screens equal those of the same keys at one keyboard
# in its language. Then "n" on one device: the other says that its player has left, and once
# both have ended the broker keeps nothing of their game.
source "$(dirname "$0")/online_devices.bash"

WIN=12129121
DRAW=11111322222433334444555557666677776

# The moves of a game, and the wrong key 9 with the key that dismisses its message, as one
# keyboard types them.
solo_moves() {
    local columns=$1 i key
    for ((i = 0; i < ${#columns}; i++)); do
        key=${columns:i:1}
        keys_to "$device" "$key"
        if [ "$key" = 9 ]; then
            wait_on "$device" "$wrong_move"
            keys_to "$device" x
        fi
    done
}

# From the menu: "start game" and the two names, at one keyboard in LANGUAGE.
solo_names() {
    keys_to "$device" s
    wait_on "$device" "$(name_prompt "$1" 1)"
    keys_to "$device" Ann Enter
    wait_on "$device" "$(name_prompt "$1" 2)"
    keys_to "$device" Ben Enter
}

# The two result screens of the same keys at one keyboard, in LANGUAGE, into solo-LANGUAGE-*.
solo_run() {
    local language=$1
    device=solo-$language
    device_start "$device" "$txt_program"
    wait_on "$device" "_D_eutsch / _e_nglish"
    keys_to "$device" "$(language_key "$language")"
    wait_on "$device" "$(menu_line "$language")"
    solo_names "$language"
    wrong_move=$([ "$language" = de ] && echo "Dein Zug ist nicht möglich!!!" || echo "Your turn is impossible!!!")
    solo_moves $WIN
    wait_on "$device" "$(win_line "$language")"
    screen_of "$device" > "$work/solo-$language-win"
    keys_to "$device" x
    wait_on "$device" "$(replay_prompt "$language")"
    keys_to "$device" "$(yes_key "$language")"
    wait_on "$device" "$(menu_line "$language")"
    solo_names "$language"
    solo_moves $DRAW
    wait_on "$device" "$(draw_line "$language")"
    screen_of "$device" > "$work/solo-$language-draw"
}

win_line() { [ "$1" = de ] && echo "Ann hat das Spiel gewonnen!" || echo "Ann has won this game!"; }
draw_line() { [ "$1" = de ] && echo "U N E N T S C H I E D E N" || echo "D R A W G A M E"; }
replay_prompt() { [ "$1" = de ] && echo 'Noch`n Spiel? [J/N]' || echo 'One`s more? [Y/N]'; }
yes_key() { [ "$1" = de ] && echo j || echo y; }

# expect_result win|draw: the result on both devices, each screen as one keyboard's in its
# language.
expect_result() {
    wait_on one "$("$1_line" en)"
    wait_on two "$("$1_line" de)"
    expect_equal "the $1 in English" "$(screen_of one)" "$(cat "$work/solo-en-$1")"
    expect_equal "the $1 in German" "$(screen_of two)" "$(cat "$work/solo-de-$1")"
}

# Each device its own key at the result, to its replay prompt.
to_replay_prompts() {
    keys_to one x
    keys_to two x
    wait_on one "$(replay_prompt en)"
    wait_on two "$(replay_prompt de)"
}

solo_run en
solo_run de

broker_start
txt_pair en de

# The names: each typed on its own device, seen on the other as it is typed. Keys at the other
# player's prompt are dropped on that device (the result screens would show them in a name).
keys_to two Q
keys_to one Ann
expect_soon "player 1's name on two" "Dein Name Spieler 1: Ann" rows_of two 1 1
keys_to one Enter
wait_on two "Dein Name Spieler 2:"
wait_on one "Your name player 2:"
keys_to one Z
keys_to two Ben Enter

# The win, the wrong key's message shown on both devices.
play_online 12129
wait_on one "Your turn is impossible!!!"
wait_on two "Dein Zug ist nicht möglich!!!"
keys_to one x
play_online 121 5
expect_result win

# Each device its own key at the result and its own yes, then its own menu; the next game
# once both chose "start game".
to_replay_prompts
keys_to one y
keys_to two j
wait_on one "$(menu_line en)"
wait_on two "$(menu_line de)"
keys_to one s
keys_to two s
wait_on one "$(name_prompt en 1)"
wait_on two "$(name_prompt de 1)"
keys_to one Ann Enter
wait_on two "Dein Name Spieler 2:"
keys_to two Ben Enter
play_online $DRAW
expect_result draw

# No on one device: the other says that its player has left, and both end.
to_replay_prompts
keys_to two n
wait_on one "Ben has left the game."
wait_on two "Danke, dass ihr unser Spiel gespielt habt!"
keys_to one x
keys_to two x
expect_equal "exit code of one" "$(exit_of one)" 0
expect_equal "exit code of two" "$(exit_of two)" 0
# The game over, the broker keeps nothing of it.
expect_equal "what the broker keeps of the game" "$(retained_topics)" ""
echo "PASS: online txt_games"
