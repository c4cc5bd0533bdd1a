#!/usr/bin/env bash
# Which window of the program is in front, where window managers differ (run under several, see
# VZ_E2E_WM in lib.sh): the About dialog opens in front of the title window, and its message box
# in front of it; the title window, after Next and Back three times, comes back in front and where
# it first stood, and where the user moved it; every message box comes up in front of the page that
# raised it (the grade after the guess limit in front of the title window that the limit brought
# back), and stays in front of it while that page is raised.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
title=$(e2e_title_form)
first_place=$(e2e_geometry "$title")

e2e_case="About dialog"
about=$(e2e_open "$title" Form1.Image1 --stays)
e2e_expect_front "$about"
e2e_click "$about" frm_AboutBox.Image1
box=$(e2e_message_box "$title" "$about")
e2e_expect_front "$box"
e2e_expect_kept_front "$box" "$about"
xdotool key Return
e2e_expect_windows "$title" "$about"
e2e_expect_front "$about"
e2e_back "$about" frm_AboutBox.btn_OK "$title"

for round in 1 2 3; do
  e2e_case="Next and Back, round $round"
  puzzle=$(e2e_open "$title" Form1.turn_page)
  e2e_expect_front "$puzzle"
  e2e_back "$puzzle" love1.Command1 "$title"
  e2e_expect_front "$title"
  e2e_expect_geometry "$title" "$first_place"
done

e2e_case="Next and Back, the title window moved"
xdotool windowmove "$title" 100 80
for _ in $(seq 100); do [ "$(e2e_geometry "$title")" != "$first_place" ] && break; sleep 0.1; done
moved_place=$(e2e_geometry "$title")
[ "$moved_place" != "$first_place" ] || fail "the title window could not be moved"
puzzle=$(e2e_open "$title" Form1.turn_page)
e2e_back "$puzzle" love1.Command1 "$title"
e2e_expect_geometry "$title" "$moved_place"

# Every click on the question mark grades (no right drops yet); the tenth first says the user is
# guessing, then brings back the title window in place of the puzzle, and then grades.
puzzle=$(e2e_open "$title" Form1.turn_page)
for click in $(seq 10); do
  e2e_case="question mark, click $click"
  e2e_click "$puzzle" love1.Image1
  box=$(e2e_message_box "$puzzle")
  if ((click == 1 || click == 10)); then e2e_expect_front "$box"; fi
  if ((click == 1)); then e2e_expect_kept_front "$box" "$puzzle"; fi
  xdotool key Return
  if ((click < 10)); then e2e_expect_windows "$puzzle"; fi
done
e2e_case="grade after the guess limit"
box=$(e2e_message_box "$title" "$puzzle" "$box")
e2e_expect_windows "$title" "$box"
e2e_expect_front "$box"
e2e_expect_kept_front "$box" "$title"
xdotool key Return
e2e_expect_windows "$title"
e2e_expect_front "$title"
e2e_expect_geometry "$title" "$moved_place"

e2e_case="parting quote"
e2e_click "$title" Form1.quits
box=$(e2e_message_box "$title")
e2e_expect_front "$box"
e2e_expect_kept_front "$box" "$title"
xdotool key Return
e2e_expect_exit 0
echo "PASS"
