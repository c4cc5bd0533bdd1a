#!/usr/bin/env bash
# Pictures dragged onto the puzzle's boxes from another program, by X11's drag and drop with the
# real mouse. The other program is promised a copy only for a picture that the box then takes; a
# local file is read without the other program being asked for its bytes; a large picture shows no
# larger than the symbols and leaves the page usable; a broken one is refused and changes nothing.
source "$(dirname "$0")/lib.sh"
drag_source="$(dirname "$1")/tests/drag_source"
screen_probe="$(dirname "$1")/tests/screen_probe"

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)

pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"

# The colour of the screen at a point of a control, counted from its top-left corner.
pixel_of() {
  local geometry x y left top
  geometry=$(e2e_geometry "$puzzle")
  read -r x y _ _ <<<"$geometry"
  read -r left top _ _ <<<"${e2e_places[$1]}"
  "$screen_probe" pixel $((x + left + $2)) $((y + top + $3))
}

# Drags a picture in from a new drag source (see e2e_drag_in) onto a box of the puzzle; the source's
# report is left in $out.
out="$e2e_dir/source.out"
drag_in() {
  local offer=$1 path=$2 box=$3 source_window from from_x from_y to to_x to_y
  e2e_start_drag_source "$drag_source" "$out" 1000 560 "$offer" "$path"
  source_window=$(e2e_window '^drag source$')
  from=$(e2e_geometry "$source_window")
  read -r from_x from_y _ _ <<<"$from"
  to=$(e2e_centre "$puzzle" "$box")
  read -r to_x to_y <<<"$to"
  e2e_drag_in $((from_x + 80)) $((from_y + 60)) "$to_x" "$to_y" "$out"
}

said() { grep -c "^$1" "$out" || true; }

e2e_case="a 4000 x 4000 picture file, offered with its bytes"
drag_in file+bytes "$pictures/large.png" love1.box3
grep -q '^result copy' "$out" || fail "the drop was not taken: $(cat "$out")"
[ "$(said 'promised nothing')" -le 1 ] || fail "the promise changed back and forth: $(cat "$out")"
[ "$(said 'asked image/png')" = 0 ] || fail "the bytes were asked for although the file was there: $(cat "$out")"
for point in "3 3" "66 66"; do
  # shellcheck disable=SC2086  # x and y
  [ "$(pixel_of love1.box3 $point)" = "#ff00ff" ] || fail "box 3 does not show the picture at $point"
done
for point in "71 30" "30 71"; do
  # shellcheck disable=SC2086
  [ "$(pixel_of love1.box3 $point)" != "#ff00ff" ] || fail "box 3 shows the picture beyond 68 x 68 pixels, at $point"
done

# (Box 3 now reaches 4 pixels into box 4, as symbol 5 would: the boxes stand 64 pixels apart.)
e2e_case="a small picture offered only as bytes"
drag_in bytes "$pictures/small.png" love1.box4
grep -q '^result copy' "$out" || fail "the drop was not taken: $(cat "$out")"
[ "$(said 'asked image/png')" = 1 ] || fail "the bytes were not asked for once: $(cat "$out")"
[ "$(pixel_of love1.box4 10 10)" = "#00c800" ] || fail "box 4 does not show the picture: $(pixel_of love1.box4 10 10)"

e2e_case="a picture file with a broken checksum"
before=$(pixel_of love1.box5 10 10)
drag_in file "$pictures/broken.png" love1.box5
[ "$(said "promised copy")" = 0 ] || fail "a copy was promised for a broken picture: $(cat "$out")"
grep -q '^result nothing' "$out" || fail "the broken picture was taken: $(cat "$out")"
[ "$(pixel_of love1.box5 10 10)" = "$before" ] || fail "box 5 changed"

e2e_case="the page after the large picture"
e2e_open "$puzzle" love1.turn_page >/dev/null
echo "PASS"
