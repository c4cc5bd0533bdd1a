#!/usr/bin/env bash
# Pictures dragged onto the puzzle's boxes from another Wayland client, in weston, with the real
# mouse: the program runs natively, and the other program's drag goes through the compositor. As
# under X11: the other program is promised a copy only for a picture that the box then takes, a
# local file is read without its bytes being asked for, a large picture shows no larger than the
# symbols, and a broken one is refused and changes nothing.
# Usage: drops.sh PROGRAM SOUNDS SCREENSHOTS_TOOL SCREEN_PROBE DRAG_SOURCE
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/weston.sh"
program=$1 sounds=$2 drag_source=$5
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_WAYLAND_DISABLE_WINDOWDECORATION

e2e_display
weston_start wayland-drops "$3" "$4"
QT_QPA_PLATFORM=offscreen "$drag_source" --render "$e2e_dir/pages/drag_source.png" 2>/dev/null ||
  fail "cannot render the drag source"
weston_patches[drag_source]="0 0 60 40"  # clear of the pointer, left at its centre by a move
weston_launch "$program" "$sounds" native
title=$(weston_find Form1)
weston_click $title Form1.turn_page
weston_expect_page love1
pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"

# The colour of the screen at a point of a control of the puzzle, from its top-left corner.
pixel_of() {
  local left top
  read -r left top _ _ <<<"${e2e_places[$1]}"
  "$weston_probe" pixel $((weston_x + left + $2)) $((weston_y + top + $3))
}

# Drags a picture in from a new drag source, a Wayland client of the session, onto a box. The
# source comes up wherever weston puts it; it is moved to the bare right-hand part of the page
# first. Its report is left in $out.
out="$e2e_dir/source.out"
drag_in() {
  local offer=$1 path=$2 box=$3 corner x y to to_x to_y
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR="$weston_runtime" \
    e2e_start_drag_source "$drag_source" "$out" 0 0 "$offer" "$path"
  xdotool mousemove $((weston_x + weston_width - 5)) $((weston_y + weston_height - 5))  # out of its way
  corner=$(weston_find drag_source)
  read -r x y <<<"$corner"
  weston_move $((x + 80)) $((y + 60)) $((weston_x + 820 - x)) $((weston_y + 360 - y))
  weston_find drag_source "$((weston_x + 820)) $((weston_y + 360))" >/dev/null
  to=$(weston_centre "$weston_x" "$weston_y" "$box")
  read -r to_x to_y <<<"$to"
  e2e_drag_in $((weston_x + 900)) $((weston_y + 420)) "$to_x" "$to_y" "$out"
}

said() { grep -c "^$1" "$out" || true; }

e2e_case="a 4000 x 4000 picture file, offered with its bytes"
drag_in file+bytes "$pictures/large.png" love1.box3
grep -q '^result copy' "$out" || fail "the drop was not taken: $(cat "$out")"
[ "$(said 'asked image/png')" = 0 ] || fail "the bytes were asked for although the file was there: $(cat "$out")"
for point in "3 3" "66 66"; do
  # shellcheck disable=SC2086  # x and y
  [ "$(pixel_of love1.box3 $point)" = "#ff00ff" ] || fail "box 3 does not show the picture at $point"
done
for point in "71 30" "30 71"; do
  # shellcheck disable=SC2086
  [ "$(pixel_of love1.box3 $point)" != "#ff00ff" ] || fail "box 3 shows the picture beyond 68 x 68 pixels, at $point"
done

e2e_case="a small picture offered only as bytes"
drag_in bytes "$pictures/small.png" love1.box4
grep -q '^result copy' "$out" || fail "the drop was not taken: $(cat "$out")"
[ "$(said 'asked image/png')" -ge 1 ] || fail "the bytes were never asked for: $(cat "$out")"
[ "$(pixel_of love1.box4 10 10)" = "#00c800" ] || fail "box 4 does not show the picture: $(pixel_of love1.box4 10 10)"

e2e_case="a picture file with a broken checksum"
before=$(pixel_of love1.box5 10 10)
drag_in file "$pictures/broken.png" love1.box5
[ "$(said 'promised copy')" = 0 ] || fail "a copy was promised for a broken picture: $(cat "$out")"
grep -q '^result nothing' "$out" || fail "the broken picture was taken: $(cat "$out")"
[ "$(pixel_of love1.box5 10 10)" = "$before" ] || fail "box 5 changed"

e2e_case="the page after the large picture"
weston_click $weston_x $weston_y love1.turn_page
weston_expect_page love3
echo PASS
