#!/usr/bin/env bash
# Pictures dragged onto the puzzle's boxes from another program, by X11's drag and drop with the
# real mouse. The other program is promised a copy only for a picture that the box then takes; a
# local file is read without the other program being asked for its bytes; a large picture shows no
# larger than the symbols and leaves the page usable; a broken one is refused and changes nothing.
source "$(dirname "$0")/lib.sh"
drag_source="$(dirname "$1")/tests/drag_source"

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)

pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"

# The colour of the screen at a point of a control, counted from its top-left corner.
pixel_of() {
  local place x y
  place=$(e2e_place "$puzzle" "$1")
  read -r x y _ _ <<<"$place"
  "$e2e_screen_probe" pixel $((x + $2)) $((y + $3))
}

# Drags a picture in from a new drag source (see e2e_drag_in) onto a box of the puzzle; the source's
# report is left in $out.
out="$e2e_dir/source.out"
drag_in() {
  local offer=$1 path=$2 box=$3 how=${4:-} source_window from from_x from_y to to_x to_y
  e2e_start_drag_source "$drag_source" "$out" 1000 560 "$offer" "$path"
  source_window=$(e2e_window '^drag source$')
  from=$(e2e_geometry "$source_window")
  read -r from_x from_y _ _ <<<"$from"
  to=$(e2e_centre "$puzzle" "$box")
  read -r to_x to_y <<<"$to"
  if [ -n "$how" ]; then
    e2e_drag_in_letting_go $((from_x + 80)) $((from_y + 60)) "$to_x" "$to_y" "$out" "$how"
  else
    e2e_drag_in $((from_x + 80)) $((from_y + 60)) "$to_x" "$to_y" "$out"
  fi
}

e2e_drop_cases

e2e_case="the page after the large picture"
e2e_open "$puzzle" love1.turn_page >/dev/null
echo "PASS"
