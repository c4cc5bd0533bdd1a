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
mkdir "$pictures"
python3 - "$pictures" <<'PY'
import struct, sys, zlib

def png(path, width, height, rgb, bad_checksum=False):
    def chunk(kind, data, flip=0):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) ^ flip)
    rows = (b'\0' + bytes(rgb) * width) * height
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                  chunk(b'IDAT', zlib.compress(rows, 1), 0x55 if bad_checksum else 0) + chunk(b'IEND', b''))

png(sys.argv[1] + '/large.png', 4000, 4000, (255, 0, 255))
png(sys.argv[1] + '/small.png', 40, 30, (0, 200, 0))
png(sys.argv[1] + '/broken.png', 40, 30, (0, 0, 255), bad_checksum=True)
PY

# The colour of the screen at a point of a control, counted from its top-left corner.
pixel_of() {
  local geometry x y left top
  geometry=$(e2e_geometry "$puzzle")
  read -r x y _ _ <<<"$geometry"
  read -r left top _ _ <<<"${e2e_places[$1]}"
  "$screen_probe" pixel $((x + left + $2)) $((y + top + $3))
}

# Moves the pointer in steps from one point to another.
glide() {
  local step
  for step in $(seq 10); do
    xdotool mousemove $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
    sleep 0.04
  done
}

# Drags from a new drag source with an offer onto a box, as a hand does: presses on the source,
# moves in steps below the box and up onto it (over no other box, each of which would read the
# offer afresh), holds there, moving a pixel at a time, until the source is promised a copy or a
# second has passed, then lets go. The source's report is left in $out.
out="$e2e_dir/source.out"
drag_in() {
  local offer=$1 path=$2 box=$3 source_window from from_x from_y to to_x to_y step
  : >"$out"
  "$drag_source" 1000 560 "$offer" "$path" >"$out" 2>>"$e2e_dir/source.log" &
  local source_pid=$!
  e2e_helper_pids+=("$source_pid")
  for _ in $(seq 100); do grep -q '^ready' "$out" && break; sleep 0.1; done
  grep -q '^ready' "$out" || fail "the drag source did not come up: $(cat "$e2e_dir/source.log")"
  source_window=$(e2e_window '^drag source$')
  from=$(e2e_geometry "$source_window")
  read -r from_x from_y _ _ <<<"$from"
  from_x=$((from_x + 80)) from_y=$((from_y + 60))
  to=$(e2e_centre "$puzzle" "$box")
  read -r to_x to_y <<<"$to"
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  glide "$from_x" "$from_y" "$to_x" "$from_y"
  glide "$to_x" "$from_y" "$to_x" "$to_y"
  for step in $(seq 20); do
    grep -q '^promised copy' "$out" && break
    xdotool mousemove $((to_x + step % 2)) "$to_y"
    sleep 0.05
  done
  xdotool mouseup 1
  for _ in $(seq 100); do grep -q '^result' "$out" && break; sleep 0.1; done
  grep -q '^result' "$out" || fail "the drag did not end: $(cat "$out")"
  wait "$source_pid" || true
  sleep 0.3  # the page paints what it took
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
