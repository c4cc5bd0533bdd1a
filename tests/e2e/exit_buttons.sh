#!/usr/bin/env bash
# Every exit button, each in a fresh run reached by clicks: "think.wav" is opened after the click and
# before the quote box comes up, and dismissing the box ends the program with status 0. Closing the
# title form through the window manager brings the same box without the sound. No run starts
# another program, with the run's session bus or without any.
source "$(dirname "$0")/lib.sh"
program=$1 sounds=$2

to_love3="Form1.turn_page love1.turn_page"
to_love4="$to_love3 love3.turn_page"
to_love6="$to_love4 love4.turn_page love5.Command1"
exits=(
  # route from the title form ("+": the page stays behind the next) | exit button
  "                          | Form1.quits"
  "Form1.turn_page           | love1.quits"
  "$to_love3                 | love3.quits"
  "$to_love3 love3.Image1+   | score.quits"
  "$to_love4                 | love4.quits"
  "$to_love4 love4.turn_page | love5.quits"
  "$to_love4 love4.Image1    | score2.quits"
  "$to_love6                 | Love6.Exit"
  "$to_love6 Love6.Image1    | Score3.Command2"
)

# think.wav of the folder the program runs in, by either name
sound_opened() {
  grep >/dev/null -E "openat\(AT_FDCWD, \"($e2e_dir/run/)?think\.wav\"" "$e2e_dir/opens.log"
}

e2e_display
for row in "${exits[@]}"; do
  IFS='|' read -r route button <<<"$row"
  e2e_case=$(echo $button)
  e2e_launch "$program" "$sounds" --trace-opens
  page=$(e2e_walk "$(e2e_title_form)" $route)
  on_screen=$(e2e_windows)
  ! sound_opened || fail "think.wav was opened before the exit button was clicked"
  e2e_expect_started_nothing
  e2e_click "$page" $button
  e2e_message_box $on_screen >/dev/null
  sound_opened || fail "the quote box came up, but think.wav had not been opened"
  xdotool key Return
  e2e_expect_exit 0
done

# This run has no session bus at all: the program needs none, and starts none.
e2e_case="close request on Form1, without a session bus"
e2e_program_bus=none
e2e_launch "$program" "$sounds" --trace-opens
title_form=$(e2e_title_form)
e2e_expect_started_nothing
xdotool key alt+F4
e2e_message_box "$title_form" >/dev/null
xdotool key Return
e2e_expect_exit 0
! sound_opened || fail "closing the title form opened think.wav"
echo "PASS"
