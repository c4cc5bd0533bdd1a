#!/usr/bin/env bash
# Every form's window, reached by clicks, has its template's window properties as the window
# manager sees them: title, place and size (a maximized page covers the whole screen), title bar,
# fixed size, taskbar button.
source "$(dirname "$0")/lib.sh"

# title | client area: "screen" or "WxH centred" | title bar | fixed size ("-": either) | taskbar button
declare -A expected=(
  [Form1]="Vozarovoza|608x455 centred|yes|no|no"
  [frm_AboutBox]="About the Author |590x385 centred|yes|yes|yes"
  [love1]="Vozarovoza|screen|no|-|yes"
  [About_Midi]="About the Midi Files|screen|no|-|yes"
  [love3]="Heartgauge Questionnaire |screen|no|-|yes"
  [score]="Mindtwine|screen|no|-|yes"
  [love4]="Heartgauge Questionnaire |screen|no|-|yes"
  [score2]="Heartgauge Questionnaire |screen|no|-|yes"
  [love5]="Heartgauge Questionnaire |screen|no|-|yes"
  [Love6]="|screen|no|-|yes"
  [Score3]="Form2|480x494 centred|no|yes|no"
)

# How the window manager sees a window.
frame_extents() {  # left right top bottom
  xprop -id "$1" _NET_FRAME_EXTENTS | awk -F' = ' '{gsub(",", "", $2); print $2}'
}
has_fixed_size() {
  local hints
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  [[ $hints == *"minimum size: $2 by $3"*"maximum size: $2 by $3"* ]]
}
has_taskbar_button() {
  local kind
  kind=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR)
  [[ $kind != *_NET_WM_WINDOW_TYPE_UTILITY* && $kind != *_NET_WM_STATE_SKIP_TASKBAR* && $kind != *"WM_TRANSIENT_FOR(WINDOW)"* ]]
}
yes_no() {
  "$@" && echo yes || echo no
}

# Every form is checked, and all that differs is reported at the end.
problems=()
problem() {
  problems+=("$*")
}

check() {
  local form=$1 id=$2 title client title_bar fixed taskbar x y width height left right top bottom
  IFS='|' read -r title client title_bar fixed taskbar <<<"${expected[$form]}"
  [ "$(e2e_title "$id")" = "$title" ] || problem "$form is titled '$(e2e_title "$id")', expected '$title'"
  read -r x y width height < <(e2e_geometry "$id")
  read -r left right top bottom < <(frame_extents "$id")
  if [ "$client" = screen ]; then
    [ "$x $y $width $height" = "0 0 $screen_width $screen_height" ] ||
      problem "$form does not cover the screen: client area ${width}x$height at $x,$y"
  else
    [ "${width}x$height" = "${client% centred}" ] || problem "$form's client area is ${width}x$height, expected ${client% centred}"
    # the window stands in the middle of the screen: its client area is centred (the program places
    # it before the window manager has said how tall its title bar will be), or the whole window is
    local centre_x=$((x - left + (left + width + right) / 2)) centre_y=$((y - top + (top + height + bottom) / 2))
    local client_y=$((y + height / 2))
    ((centre_x >= screen_width / 2 - 3 && centre_x <= screen_width / 2 + 3)) &&
      (((centre_y >= screen_height / 2 - 3 && centre_y <= screen_height / 2 + 3) ||
        (client_y >= screen_height / 2 - 3 && client_y <= screen_height / 2 + 3))) ||
      problem "$form is not centred: its window's centre is at $centre_x,$centre_y"
  fi
  [ "$(yes_no test "$top" -gt 0)" = "$title_bar" ] ||
    problem "$form: title bar expected '$title_bar', frame extents $left $right $top $bottom"
  [ "$fixed" = - ] || [ "$(yes_no has_fixed_size "$id" "$width" "$height")" = "$fixed" ] ||
    problem "$form: fixed size expected '$fixed': $(xprop -id "$id" WM_NORMAL_HINTS)"
  [ "$(yes_no has_taskbar_button "$id")" = "$taskbar" ] ||
    problem "$form: taskbar button expected '$taskbar': $(xprop -id "$id" _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR)"
}

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
check Form1 "$title_form"

about=$(e2e_open "$title_form" Form1.Image1 --stays)
check frm_AboutBox "$about"
e2e_back "$about" frm_AboutBox.btn_OK "$title_form"

love1=$(e2e_open "$title_form" Form1.turn_page)
check love1 "$love1"
for pair in seq6:box1 seq1:box2 seq2:box3 seq5:box4 seq4:box5 seq3:box6; do
  e2e_drag "$love1" "love1.${pair%:*}" "love1.${pair#*:}"
done
solution=$(e2e_open "$love1" love1.Image1 --stays)
check About_Midi "$solution"
e2e_back "$solution" About_Midi.quits1 "$love1"

love3=$(e2e_open "$love1" love1.turn_page)
check love3 "$love3"
score=$(e2e_open "$love3" love3.Image1 --stays)
check score "$score"
e2e_back "$score" score.turn_page "$love3"

love4=$(e2e_open "$love3" love3.turn_page)
check love4 "$love4"
score2=$(e2e_open "$love4" love4.Image1)
check score2 "$score2"
love4=$(e2e_open "$score2" score2.turn_page)

love5=$(e2e_open "$love4" love4.turn_page)
check love5 "$love5"
love6=$(e2e_open "$love5" love5.Command1)
check Love6 "$love6"
score3=$(e2e_open "$love6" Love6.Image1)
check Score3 "$score3"

((${#problems[@]} == 0)) || fail "$(printf '\n  %s' "${problems[@]}")"
echo "PASS"
