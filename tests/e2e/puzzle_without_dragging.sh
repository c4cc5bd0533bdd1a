#!/usr/bin/env bash
# The sequence puzzle solved without a drag, in two fresh runs: by keys alone (Space picks a
# symbol up, the arrow keys go to its box, Space or Enter puts it down; Tab reaches the question
# mark), and by clicks alone (a click on a symbol, a click on its box; the pointer never moves
# while the button is down). Each time the question mark opens the solution page over the puzzle.
source "$(dirname "$0")/lib.sh"
program=$1 sounds=$2

# Checks that the question mark's last press opened the solution page over the puzzle, with the
# focus, and leaves the program.
expect_solution() {
  local puzzle=$1 solution
  solution=$(e2e_new_window "$puzzle")
  [ "$(e2e_title "$solution")" = "About the Midi Files" ] || fail "the question mark opened $(e2e_describe "$solution")"
  e2e_expect_windows "$puzzle" "$solution"
  e2e_expect_focus "$solution"
  e2e_kill
}

e2e_display

e2e_case="keys alone"
e2e_launch "$program" "$sounds"
title_form=$(e2e_title_form)
xdotool key Tab Return
puzzle=$(e2e_new_window "$title_form")
e2e_expect_windows "$puzzle"
e2e_expect_focus "$puzzle"
# From "Exit Program" to symbol 1; then symbol 1 to box 2, 2 to 3, 3 to 6, 6 to 1, 5 to 4, 4 to 5.
xdotool key --delay 30 Tab Tab Tab Tab \
  space Up Right Return \
  Down space Up Right space \
  Down space Up Right Right Right space \
  Down space Up Left Left Left Left Left space \
  Down Right Right Right Return Up Left space \
  Down space Up Right space \
  Tab Tab Tab Tab Tab Tab space
expect_solution "$puzzle"

e2e_case="clicks alone"
e2e_launch "$program" "$sounds"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)
for pair in seq6:box1 seq1:box2 seq2:box3 seq5:box4 seq4:box5 seq3:box6; do
  e2e_click "$puzzle" "love1.${pair%:*}"
  e2e_click "$puzzle" "love1.${pair#*:}"
done
e2e_click "$puzzle" love1.Image1
expect_solution "$puzzle"
echo "PASS"
