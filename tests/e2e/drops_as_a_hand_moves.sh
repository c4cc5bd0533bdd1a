#!/usr/bin/env bash
# Pictures dragged onto a box of the puzzle from another program that acts as a GTK program does
# (it cancels a drag let go where the last answer was "no drop"), let go as a hand lets go: at once
# on arrival, after a short and a long stillness, after moving. Every good picture is taken and the
# source hears so; every broken one is refused, the source hears so, and a pointer held still hears
# the refusal without moving.
source "$(dirname "$0")/lib.sh"
drag_source="$(dirname "$1")/tests/drag_source"

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)

pictures="$e2e_dir/pictures"
e2e_make_pictures "$pictures"
"$drag_source" --photo "$pictures/photo.jpg" 4032 3024 || fail "cannot write the photo"
# A 4096 x 4096 PNG with noise in every pixel, as large as a photo's PNG is.
python3 - "$pictures/noisy.png" <<'PY'
import os, struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
side = 4096
shades = bytes(96 + b % 48 for b in range(256))
squeeze = zlib.compressobj(1)
data = b''.join(squeeze.compress(b'\0' + os.urandom(side * 3).translate(shades)) for _ in range(side)) + squeeze.flush()
with open(sys.argv[1], 'wb') as out:
    out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 2, 0, 0, 0)) +
              chunk(b'IDAT', data) + chunk(b'IEND', b''))
PY

out="$e2e_dir/source.out"
# Drags a file in from a new drag source onto a box, letting go as HOW says (e2e_drag_in_letting_go).
drag_in() {
  local path=$1 box=$2 how=$3 source_window from from_x from_y to to_x to_y
  e2e_start_drag_source "$drag_source" "$out" 1000 560 file "$path" gtk
  source_window=$(e2e_window '^drag source$')
  from=$(e2e_geometry "$source_window")
  read -r from_x from_y _ _ <<<"$from"
  # near the box's corner: a box that has taken a picture is the picture's size
  to=$(e2e_place "$puzzle" "$box")
  read -r to_x to_y _ _ <<<"$to"
  e2e_drag_in_letting_go $((from_x + 80)) $((from_y + 60)) $((to_x + 10)) $((to_y + 10)) "$out" "$how"
  xdotool mousemove 1270 790  # no box's tooltip over what is looked at
  sleep 0.3
}

ways=("at-once" "still 0.1" "still 1.5" "moving")
for picture in small.png:love1.box2 photo.jpg:love1.box3 noisy.png:love1.box4; do
  file=${picture%%:*} box=${picture#*:}
  blank=$(e2e_look "$puzzle" "$box" 20 20)
  for how in "${ways[@]}"; do
    e2e_case="$file, let go $how"
    drag_in "$pictures/$file" "$box" "$how"
    grep -q '^finished taken' "$out" || fail "the picture was not taken: $(cat "$out")"
    [ "$(e2e_source_said cancelled)" = 0 ] || fail "the source cancelled: $(cat "$out")"
    [ "$(e2e_look "$puzzle" "$box" 20 20)" != "$blank" ] || fail "$box does not show the picture"
  done
done

for how in "${ways[@]}"; do
  e2e_case="a PNG with a broken checksum, let go $how"
  before=$(e2e_look "$puzzle" love1.box5)
  drag_in "$pictures/broken.png" love1.box5 "$how"
  grep -q '^cancelled\|^finished refused' "$out" || fail "the source was not told of a refusal: $(cat "$out")"
  [ "$(e2e_source_said 'finished taken')" = 0 ] || fail "the broken picture was taken: $(cat "$out")"
  # (a pixel of the source's drag may linger on the screen for a moment after it has ended)
  for _ in $(seq 20); do [ "$(e2e_look "$puzzle" love1.box5)" = "$before" ] && break; sleep 0.1; done
  [ "$(e2e_look "$puzzle" love1.box5)" = "$before" ] || fail "box 5 changed"
  if [ "$how" = "still 1.5" ]; then
    # Promised at once by its header, withdrawn once read: a source held still that had heard
    # only the promise would drop; one that heard the withdrawal cancels, as GTK's does.
    grep -q '^cancelled' "$out" || fail "the withdrawn promise did not reach a pointer held still: $(cat "$out")"
  fi
done

e2e_case="the page after the drops"
e2e_open "$puzzle" love1.turn_page >/dev/null
echo "PASS"
