#!/usr/bin/env bash
# The title form comes up centred and off the taskbar, and the sound plugin is loaded once it is
# shown; Enter right away brings the parting quote, and dismissing it ends the program with status 0.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

form=$(e2e_window '^Vozarovoza$')
read -r x y width height < <(e2e_geometry "$form")
[ "$width $height" = "608 455" ] || fail "client area ${width}x${height}, expected 608x455"
centre_x=$((x + width / 2)) centre_y=$((y + height / 2))
((centre_x >= 638 && centre_x <= 642)) || fail "not centred across: client centre x $centre_x"
((centre_y >= 395 && centre_y <= 425)) || fail "not centred down: client centre y $centre_y"
xprop -id "$form" _NET_WM_WINDOW_TYPE | grep >/dev/null _NET_WM_WINDOW_TYPE_UTILITY ||
  fail "the title form would get a taskbar button: $(xprop -id "$form" _NET_WM_WINDOW_TYPE)"

# The program starts without the sound libraries and loads them once its window is on the screen.
for _ in $(seq 100); do grep -q vozarovoza-sound "/proc/$program_pid/maps" && break; sleep 0.1; done
grep -q vozarovoza-sound "/proc/$program_pid/maps" || fail "the sound plugin was not loaded after the first window"

e2e_key Return
box=$(e2e_window '^Vozarovoza$' "$form")
xprop -id "$box" _NET_WM_STATE | grep >/dev/null _NET_WM_STATE_MODAL || fail "the quote box is not modal"
read -r _ _ box_width box_height < <(e2e_geometry "$box")
((box_width < width && box_height < height)) || fail "the second window is not a message box"
kill -0 "$program_pid" || fail "the program ended before the quote was dismissed"

e2e_key Return
e2e_expect_exit 0
echo "PASS"
