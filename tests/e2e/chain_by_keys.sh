#!/usr/bin/env bash
# The chain of pages walked by keys alone, opening every answer on the way: the About dialog and
# its author's self-introduction, the grading of the sequence puzzle, the five hats' answer, the
# shared answer page for the river crossing and for the two riddles, the castle's answer; then
# out through the castle page's "Exit". Each question mark or picture is reached with Shift+Tab,
# the focus cycle's last stop, and clicked with Space or Enter. A third argument plays it in
# another language (de, cs), with the windows' titles and the controls' captions in that language.
source "$(dirname "$0")/lib.sh"
e2e_language=${3:-}

# What the windows are titled in the run's language; names stay as they are.
case ${e2e_language:-en} in
  en) about_title="About the Author " questionnaire="Heartgauge Questionnaire " ;;
  de) about_title="Über den Autor " questionnaire="Heartgauge-Fragebogen " ;;
  cs) about_title="O autorovi " questionnaire="Dotazník Heartgauge " ;;
  *) fail "no titles known for the language '$e2e_language'" ;;
esac

# Presses keys on the window that has the focus, then waits for exactly the given windows to be on
# screen with the first of them focused. A "new" among them stands for the one window that was not
# on screen before; its id is left in $opened.
keys_then() {
  local keys=$1 before expected=() id
  shift
  before=$(e2e_windows)
  xdotool key --delay 30 $keys
  opened=""
  for id; do
    if [ "$id" = new ]; then
      opened=$(e2e_new_window $before)
      id=$opened
    fi
    expected+=("$id")
  done
  e2e_expect_windows "${expected[@]}"
  e2e_expect_focus "${expected[0]}"
}

expect_title() {
  [ "$(e2e_title "$1")" = "$2" ] || fail "$(e2e_describe "$1") is not titled '$2'"
}

# Controls show their captions in the run's language: each one's patch of its page, as the
# screenshot tool renders the page in that language, shows on the screen where the window stands.
# expect_captions WINDOW form.control...
expect_captions() {
  local window=$1 control left top width height found
  shift
  for control; do
    read -r left top width height <<<"${e2e_places[$control]}"
    found=$("$e2e_screen_probe" find "$pages/${control%%.*}.png" "$left" "$top" "$width" "$height") ||
      fail "$control does not show its caption in '${e2e_language:-en}'"
    [ "$found" = "$(cut -d' ' -f1-2 <<<"$(e2e_geometry "$window")")" ] ||
      fail "$control's caption shows at $found, not in $(e2e_describe "$window")"
  done
}

e2e_start "$1" "$2"
pages="$e2e_dir/pages"
LANGUAGE=$e2e_language QT_QPA_PLATFORM=offscreen "$(dirname "$1")/screenshots" "$pages" 2>/dev/null ||
  fail "the screenshot tool did not render the pages"
title_form=$(e2e_title_form)
expect_captions "$title_form" Form1.Title1 Form1.turn_page

e2e_case="About dialog"
keys_then "shift+Tab space" new "$title_form"
about=$opened
expect_title "$about" "$about_title"
expect_captions "$about" frm_AboutBox.Label1
xdotool key Tab Return
e2e_message_box "$title_form" "$about" >/dev/null
keys_then Return "$about" "$title_form"
keys_then Escape "$title_form"

e2e_case="sequence puzzle"
keys_then "shift+Tab shift+Tab Return" new
puzzle=$opened
expect_title "$puzzle" Vozarovoza
expect_captions "$puzzle" love1.Title1 love1.Label1 love1.turn_page
xdotool key shift+Tab space
e2e_message_box "$puzzle" >/dev/null
keys_then Return "$puzzle"

e2e_case="five hats"
keys_then "Tab Tab Return" new
hats=$opened
expect_title "$hats" "$questionnaire"
expect_captions "$hats" love3.Title1 love3.Label2
keys_then "shift+Tab Return" new "$hats"
expect_title "$opened" Mindtwine
keys_then Return "$hats"

e2e_case="river crossing"
keys_then "Tab Tab Return" new
keys_then "shift+Tab space" new
expect_title "$opened" "$questionnaire"
keys_then Return new

e2e_case="two riddles"
keys_then Return new
keys_then "shift+Tab Return" new  # Enter on the focused question mark, not the Default button
expect_title "$opened" "$questionnaire"
keys_then Return new

e2e_case="castle and moat"
keys_then "Tab Tab Return" new
castle=$opened
expect_title "$castle" ""
expect_captions "$castle" Love6.Title1
keys_then "shift+Tab space" new
expect_title "$opened" Form2
keys_then Return "$castle"
xdotool key Tab Tab Return
e2e_message_box "$castle" >/dev/null
xdotool key Return
e2e_expect_exit 0
echo "PASS"
