#!/usr/bin/env bash
# A drag let go over another program's window does nothing, whatever of the program lies beneath
# it. With another X client's window kept above boxes 4 to 6 of the sequence puzzle, symbol 1 let
# go over it where box 6 lies underneath leaves box 6 blank; with that window moved over the bare
# part of the maximized page, a drag let go over it changes nothing either. Symbol 1 let go on
# box 6 with nothing over it lands there: the drops above fail for want of a window, not a box.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
title_form=$(e2e_title_form)
puzzle=$(e2e_open "$title_form" Form1.turn_page)
read -r page_x page_y page_width page_height < <(e2e_geometry "$puzzle")

# The part of the page that its controls take up; the rest of the maximized window is bare.
content_width=0 content_height=0
for control in "${!e2e_places[@]}"; do
  [[ $control == love1.* ]] || continue
  read -r left top width height <<<"${e2e_places[$control]}"
  if ((left + width > content_width)); then content_width=$((left + width)); fi
  if ((top + height > content_height)); then content_height=$((top + height)); fi
done
bare_x=$((page_x + content_width + 40)) bare_y=$((page_y + 100)) bare_width=200 bare_height=150
((content_width + 40 + bare_width < page_width)) ||
  fail "the page is ${page_width}x$page_height, its controls take ${content_width}x$content_height: nothing is bare"

# Another program's window over boxes 4 to 6, and a little round them.
read -r left top _ height <<<"${e2e_places[love1.box4]}"
read -r box6_left _ box6_width _ <<<"${e2e_places[love1.box6]}"
cover="$((page_x + left - 10)) $((page_y + top - 10)) $((box6_left + box6_width - left + 20)) $((height + 20))"

# The pointer rests on the bare part of the page, clear of every control and its tip.
rest() { xdotool mousemove $((page_x + page_width - 10)) $((page_y + page_height - 10)); }

# What the page's controls show on the screen.
page_look() { "$e2e_screen_probe" digest "$page_x" "$page_y" "$content_width" "$content_height"; }

# Runs a command that prints what something shows until it prints the same three times running,
# a while apart, and prints that: a drop, or a window moved off, is drawn by then.
settled() {
  local now previous="" same=0
  for _ in $(seq 50); do
    now=$("$@")
    if [ "$now" = "$previous" ]; then same=$((same + 1)); else same=0; fi
    ((same < 2)) || { echo "$now"; return 0; }
    previous=$now
    sleep 0.2
  done
  fail "what $* shows does not settle"
}

# A drag to the bare part with nothing there changes nothing; it leaves the page as every later
# drag leaves it (the press, the outline), so that what the page shows then can be compared.
e2e_drag_to "$puzzle" love1.seq1 $((bare_x + bare_width / 2)) $((bare_y + bare_height / 2))
rest
before=$(settled page_look)
blank=$(settled e2e_look "$puzzle" love1.box6)
read -r box6_x box6_y < <(e2e_centre "$puzzle" love1.box6)

e2e_case="over box 6"
# shellcheck disable=SC2086  # four numbers
e2e_foreign $cover
e2e_expect_on_top "$e2e_foreign" "$box6_x" "$box6_y"
e2e_drag_to "$puzzle" love1.seq1 "$box6_x" "$box6_y"
# the press raised the page, and the other window still stood above it
e2e_expect_on_top "$e2e_foreign" "$box6_x" "$box6_y"
xdotool windowmove "$e2e_foreign" "$bare_x" "$bare_y" windowsize "$e2e_foreign" "$bare_width" "$bare_height"
e2e_expect_geometry "$e2e_foreign" "$bare_x $bare_y $bare_width $bare_height"
rest
box6=$(settled e2e_look "$puzzle" love1.box6)
[ "$box6" = "$blank" ] || fail "box 6 took the symbol let go over another program's window above it"
page=$(settled page_look)
[ "$page" = "$before" ] || fail "the page changed"

e2e_case="over the bare page"
foreign_x=$((bare_x + bare_width / 2)) foreign_y=$((bare_y + bare_height / 2))
e2e_expect_on_top "$e2e_foreign" "$foreign_x" "$foreign_y"
e2e_drag_to "$puzzle" love1.seq1 "$foreign_x" "$foreign_y"
rest
page=$(settled page_look)
[ "$page" = "$before" ] || fail "the page changed"

e2e_case="box 6 uncovered"
e2e_expect_on_top "$puzzle" "$box6_x" "$box6_y"
e2e_drag_to "$puzzle" love1.seq1 "$box6_x" "$box6_y"
rest
box6=$(settled e2e_look "$puzzle" love1.box6)
[ "$box6" != "$blank" ] || fail "symbol 1 let go on box 6 did not land there"
echo "PASS"
