# End-to-end: drobbletop-txt in a real terminal from the language prompt through the English
# menu and the instructions page to the farewell, which stays on the normal screen after the
# program has ended with exit code 0 and given the terminal back.
source "$(dirname "$0")/txt_tmux.bash"

txt_start 80 25

txt_expect_soon "language prompt" "_D_eutsch / _e_nglish" txt_rows 1 25
txt_expect_soon "cursor after the prompt" "0,1" txt_pane '#{cursor_x},#{cursor_y}'
txt_expect_equal "alternate screen while running" "$(txt_pane '#{alternate_on}')" 1

txt_keys e
txt_wait_for "_e_nd"
title=$(txt_row 1)
case "$title" in
    "Drobbletop "*Quorvane*1999* | "Drobbletop "*1999*Quorvane*) ;;
    *) txt_fail "menu title line: '$title'" ;;
esac
expected_menu=$(printf '%s\n' "                    version 1.02VX-T" "" "_s_tart game" "_i_nstructions" \
    "_c_redits" "_e_nd")
txt_expect_soon "menu rows 2-25" "$expected_menu" txt_rows 2 25
txt_expect_soon "cursor below the menu" "0,7" txt_pane '#{cursor_x},#{cursor_y}'

txt_keys i
txt_wait_for "Instructions for Drobbletop"
case "$(txt_row 1)" in "Instructions for Drobbletop "*) ;; *) txt_fail "instructions title: '$(txt_row 1)'" ;; esac
txt_expect_soon "instructions row 3" "Drobbletop has to be played on a 7 by 5-field." txt_row 3
txt_expect_soon "instructions row 8" "Hint1: The coins fall down to the underst layer where´s no coin." txt_row 8

txt_keys x
txt_wait_for "_e_nd"
txt_expect_soon "menu again" "_s_tart game" txt_row 4

txt_keys e
farewell="Thank you for playing our game! See you later..."
txt_expect_soon "farewell alone" "$farewell" txt_rows 1 25

txt_keys x
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored
# The normal screen: the farewell line the program wrote after leaving the alternate screen.
txt_expect_equal "normal screen" "$(txt_rows 1 25)" "$farewell"
txt_expect_equal "standard error" "$(txt_stderr)" ""
echo "PASS: txt_front_door"
