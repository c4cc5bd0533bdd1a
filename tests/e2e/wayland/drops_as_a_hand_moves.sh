#!/usr/bin/env bash
# Pictures dragged onto a box of the puzzle from another Wayland client, in weston, let go as a
# hand lets go: at once on arrival, after a short and a long stillness, after moving
# (e2e_hand_cases). The program runs natively; the sources are drag_source and a real GTK one
# (gtk_drag_source.py), both Wayland clients. Every good picture is taken and shows; every broken
# one is refused and changes nothing, however it is let go: Qt 6.4 cannot withdraw a promise under
# Wayland (the compositor counts its "no" as a yes), so the drop comes, waits for the read and is
# refused. GTK's source must hear that each good picture was taken, a drop let go during its read
# included; of a broken one no source can hear here, as Qt 6.4 finishes every drop it is given. Qt
# 6.4's own drag says nothing of how a drop ended under Wayland (its result is the last action it
# was offered), so drag_source is held to the box alone.
# Usage: drops_as_a_hand_moves.sh PROGRAM SOUNDS SCREENSHOTS_TOOL SCREEN_PROBE DRAG_SOURCE
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/weston.sh"
drag_source=$5
gtk_source="$(dirname "$0")/../gtk_drag_source.py"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_WAYLAND_DISABLE_WINDOWDECORATION

weston_puzzle_for_drops wayland-hand "$1" "$2" "$3" "$4" "$drag_source"
pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"
e2e_make_photos "$pictures" "$drag_source"

out="$e2e_dir/source.out"
# Drags a file in from a new source of the kind in $kind onto a box, near its corner (a box that
# has taken a picture is the picture's size), letting go as HOW says (e2e_drag_in_letting_go).
drag_in() {
  local path=$1 box=$2 how=$3 left top
  case $kind in
    drag_source) weston_drag_source drag_source "$drag_source" "$out" 0 0 file "$path" ;;
    gtk) weston_drag_source gtk_drag_source "$gtk_source" "$out" 0 0 file "$path" ;;
  esac
  read -r left top _ _ <<<"${e2e_places[$box]}"
  e2e_drag_in_letting_go "$weston_source_x" "$weston_source_y" $((weston_x + left + 10)) $((weston_y + top + 10)) \
    "$out" "$how"
  xdotool mousemove $((weston_x + weston_width - 5)) $((weston_y + weston_height - 5))  # off the boxes
  sleep 0.3
}
look_of() {
  local left top
  read -r left top _ _ <<<"${e2e_places[$1]}"
  "$weston_probe" digest $((weston_x + left)) $((weston_y + top)) 20 20 || fail "cannot see $1 on the screen"
}

kind=drag_source
e2e_hand_cases drag_source no deaf
kind=gtk
e2e_hand_cases gtk taken deaf

e2e_case="the page after the drops"
weston_click $weston_x $weston_y love1.turn_page
weston_expect_page love3
e2e_hand_verdict
echo PASS
