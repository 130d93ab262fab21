# End-to-end: keys typed in a real terminal reach drobbletop-txt as the PC delivered them.
# Escape alone is a key; a key without a character is two keys, 0 and its scan code, so on
# an information page (which any key ends) the scan code is then read as the menu's key:
# F9 gives "C" (credits), PgUp "I" (instructions), Home "G" (a wrong menu key).
source "$(dirname "$0")/txt_tmux.bash"

txt_start 80 25
txt_wait_for "_D_eutsch / _e_nglish"

txt_keys Escape
txt_wait_for "_E_nde"
case "$(txt_row 1)" in "Plumpsturm "*) ;; *) txt_fail "German menu title: '$(txt_row 1)'" ;; esac

txt_keys a
txt_wait_for "Anleitung zu Plumpsturm"

txt_keys F9
txt_expect_soon "credits after F9 on the instructions page" "                      PLUMPSTURM" txt_row 6
case "$(txt_row 20)" in *" für seine Unterstützung") ;; *) txt_fail "credits row 20: '$(txt_row 20)'" ;; esac

txt_keys PPage
txt_wait_for "Anleitung zu Plumpsturm"

txt_keys Home
txt_expect_soon "wrong-input message after Home on the instructions page" "falsche Eingabe" txt_row 8

txt_keys Enter
txt_expect_soon "menu without the message" "" txt_row 8
txt_keys E
farewell="Danke, dass ihr unser Spiel gespielt habt! Bis später..."
txt_expect_soon "German farewell" "$farewell" txt_rows 1 25
txt_keys Space
txt_wait_for_exit
txt_expect_equal "exit code" "$txt_rc" 0
txt_expect_restored
txt_expect_equal "normal screen" "$(txt_rows 1 25)" "$farewell"
echo "PASS: txt_keys"
