#!/usr/bin/env bash
# Pictures dragged onto the puzzle's boxes from another Wayland client, in weston, with the real
# mouse: the program runs natively, and the other program's drag goes through the compositor. As
# under X11: the other program is promised a copy only for a picture that the box then takes, a
# local file is read without its bytes being asked for, a large picture shows no larger than the
# symbols, and a broken one is refused and changes nothing.
# Usage: drops.sh PROGRAM SOUNDS SCREENSHOTS_TOOL SCREEN_PROBE DRAG_SOURCE
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/weston.sh"
drag_source=$5
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_WAYLAND_DISABLE_WINDOWDECORATION

weston_puzzle_for_drops wayland-drops "$1" "$2" "$3" "$4" "$drag_source"
pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"

# The colour of the screen at a point of a control of the puzzle, from its top-left corner.
pixel_of() {
  local left top
  read -r left top _ _ <<<"${e2e_places[$1]}"
  "$weston_probe" pixel $((weston_x + left + $2)) $((weston_y + top + $3))
}

# Drags a picture in from a new drag source, a Wayland client of the session (weston_drag_source),
# onto a box. Its report is left in $out.
out="$e2e_dir/source.out"
drag_in() {
  local offer=$1 path=$2 box=$3 how=${4:-} to to_x to_y
  weston_drag_source drag_source "$drag_source" "$out" 0 0 "$offer" "$path"
  to=$(weston_centre "$weston_x" "$weston_y" "$box")
  read -r to_x to_y <<<"$to"
  if [ -n "$how" ]; then
    e2e_drag_in_letting_go "$weston_source_x" "$weston_source_y" "$to_x" "$to_y" "$out" "$how"
  else
    e2e_drag_in "$weston_source_x" "$weston_source_y" "$to_x" "$to_y" "$out"
  fi
}

e2e_drop_cases

e2e_case="the page after the large picture"
weston_click $weston_x $weston_y love1.turn_page
weston_expect_page love3
echo PASS
