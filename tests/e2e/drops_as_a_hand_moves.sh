#!/usr/bin/env bash
# Pictures dragged onto a box of the puzzle from another program, let go as a hand lets go: at once
# on arrival, after a short and a long stillness, after moving (e2e_hand_cases). From two sources:
# drag_source acting as a GTK program does (it cancels a drag let go where the last answer was "no
# drop"), and a real GTK one (gtk_drag_source.py). Every good picture is taken and the source hears
# so; every broken one is refused, the source hears so, and a pointer held still hears the refusal
# without moving.
source "$(dirname "$0")/lib.sh"
drag_source="$(dirname "$1")/tests/drag_source"
gtk_source="$(dirname "$0")/gtk_drag_source.py"

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)

pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"
e2e_make_photos "$pictures" "$drag_source"

out="$e2e_dir/source.out"
# Drags a file in from a new source of the kind in $kind onto a box, letting go as HOW says
# (e2e_drag_in_letting_go).
drag_in() {
  local path=$1 box=$2 how=$3 source_window from from_x from_y to to_x to_y
  case $kind in
    drag_source)
      e2e_start_drag_source "$drag_source" "$out" 1000 560 file "$path" gtk
      source_window=$(e2e_window '^drag source$') ;;
    gtk)
      e2e_start_drag_source "$gtk_source" "$out" 1000 560 file "$path"
      source_window=$(e2e_window '^gtk drag source$') ;;
  esac
  from=$(e2e_geometry "$source_window")
  read -r from_x from_y _ _ <<<"$from"
  # near the box's corner: a box that has taken a picture is the picture's size
  to=$(e2e_place "$puzzle" "$box")
  read -r to_x to_y _ _ <<<"$to"
  e2e_drag_in_letting_go $((from_x + 80)) $((from_y + 60)) $((to_x + 10)) $((to_y + 10)) "$out" "$how"
  xdotool mousemove 1270 790  # no box's tooltip over what is looked at
  sleep 0.3
}
look_of() { e2e_look "$puzzle" "$1" 20 20; }

# Under X11 the program sends the source its withdrawn promise without waiting for a move.
for kind in drag_source gtk; do
  e2e_hand_cases "$kind" yes hears
done

e2e_case="the page after the drops"
e2e_open "$puzzle" love1.turn_page >/dev/null
e2e_hand_verdict
echo "PASS"
