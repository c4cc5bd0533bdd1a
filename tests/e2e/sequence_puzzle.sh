#!/usr/bin/env bash
# The sequence puzzle with the real mouse: the question mark grades the row as it stands. Symbol 6
# dragged onto the first box six times makes one right box, and the question mark only grades (a
# message box); once every box shows its own symbol, it opens the solution page over the puzzle,
# and the solution page's back button leaves the puzzle alone on screen, with the focus.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)
[ "$(e2e_title "$puzzle")" = Vozarovoza ] || fail "the puzzle page is titled '$(e2e_title "$puzzle")'"

for _ in 1 2 3 4 5 6; do e2e_drag "$puzzle" love1.seq6 love1.box1; done
e2e_click "$puzzle" love1.Image1
grade=$(e2e_message_box "$puzzle")
xdotool key Return
e2e_expect_windows "$puzzle"

for pair in seq1:box2 seq2:box3 seq5:box4 seq4:box5 seq3:box6; do
  e2e_drag "$puzzle" "love1.${pair%:*}" "love1.${pair#*:}"
done
e2e_click "$puzzle" love1.Image1
solution=$(e2e_new_window "$puzzle" "$grade")
[ "$(e2e_title "$solution")" = "About the Midi Files" ] ||
  fail "with every box right the question mark opened $(e2e_describe "$solution")"
e2e_expect_windows "$puzzle" "$solution"
e2e_expect_focus "$solution"

e2e_back "$solution" About_Midi.quits1 "$puzzle"
echo "PASS"
