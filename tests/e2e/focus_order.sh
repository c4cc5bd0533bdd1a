#!/usr/bin/env bash
# The keyboard focus follows each form's order: in a fresh run, the page is reached by clicks, keys
# are typed, and what happens shows where the focus was when Enter was pressed. (Enter on the title
# form right at the start is the exit, as its own test shows.)
#   Form1: "Exit Program", "Next Page -->", the title picture (no Default button: Enter does nothing),
#          then the clickable "About This Program" picture
#   score: "<--Back", "Exit Program" (Default)
#   love5: "<--Back", "Exit Program", "Next Page ->" (Default)
source "$(dirname "$0")/lib.sh"
program=$1 sounds=$2

to_score="Form1.turn_page love1.turn_page love3.Image1+"
to_love5="Form1.turn_page love1.turn_page love3.turn_page love4.turn_page"

# Outcomes: "exit" (the quote box, then the end), "back" (only the window that the last click came
# from is left on screen), "forward TITLE" (a new page with that title alone on screen; the castle
# page has none).
cases=(
  # route     | keys                                        | outcome
  "           | Tab Tab Return Tab Tab Tab Return           | forward Vozarovoza"
  "           | shift+Tab shift+Tab Return shift+Tab Return | forward Vozarovoza"
  "$to_score  | Return                                      | back"
  "$to_score  | Tab Return                                  | exit"
  "$to_love5  | Return                                      | back"
  "$to_love5  | Tab Return                                  | exit"
  "$to_love5  | Tab Tab Return                              | forward"
)

e2e_display
for row in "${cases[@]}"; do
  IFS='|' read -r route keys outcome <<<"$row"
  read -r outcome title <<<"$outcome"
  e2e_case="$(echo ${route:-Form1}), then $(echo $keys)"
  e2e_launch "$program" "$sounds"
  page=$(e2e_title_form) previous=""
  for hop in $route; do
    previous=$page
    page=$(e2e_walk "$page" "$hop")
  done
  on_screen=$(e2e_windows)
  xdotool key $keys
  case $outcome in
    exit)
      e2e_message_box $on_screen >/dev/null
      xdotool key Return
      e2e_expect_exit 0
      continue ;;
    back)
      e2e_expect_windows "$previous" ;;
    forward)
      opened=$(e2e_new_window $on_screen)
      e2e_expect_windows "$opened"
      [ "$(e2e_title "$opened")" = "$title" ] || fail "the page titled '$(e2e_title "$opened")' opened, expected '$title'" ;;
  esac
  e2e_kill
done
echo "PASS"
