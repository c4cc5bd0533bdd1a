#!/usr/bin/env bash
# The program in a Wayland session (weston): through XWayland, which it chooses when the session
# has an X display, or natively when asked for. The title page; the chain forwards and back; the
# sequence puzzle solved by dragging, with the About dialog open; the exit, with status 0.
# Usage: session.sh PROGRAM SOUNDS {xwayland|native} SCREENSHOTS_TOOL SCREEN_PROBE
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/weston.sh"
program=$1 sounds=$2 mode=$3
# A command that fails where no check expected it names itself.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
# What the program finds comes from weston_launch alone.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_WAYLAND_DISABLE_WINDOWDECORATION

e2e_display
weston_start "wayland-$mode" "$4" "$5"
weston_launch "$program" "$sounds" "$mode"
title=$(weston_find Form1)

# The platform: an X client has windows on XWayland's display, a Wayland client none.
x_windows=$(DISPLAY=$weston_display xdotool search --class '^Vozarovoza$' 2>/dev/null || true)
if [ "$mode" = native ]; then
  [ -z "$x_windows" ] || fail "asked for Wayland, the program opened X windows"
  # No title bar of Qt's own: the desktop shows right above the title page.
  read -r x y <<<"$title"
  if ((y > weston_y)); then
    for dx in 10 300 600; do
      colour=$("$weston_probe" pixel $((x + dx)) $((y - 1)))
      [ "$colour" = "$weston_background" ] || fail "something lies right above the title page: $colour at +$dx"
    done
  fi
else
  [ -n "$x_windows" ] || fail "in a session with an X display the program should use it; it opened no X window"
fi

# The chain forwards and back: every page fills the output, no title bar above it.
# Clicks a control of the page that fills the output and waits for the page it leads to.
turn() { weston_click $weston_x $weston_y "$1"; weston_expect_page "$2"; }
weston_click $title Form1.turn_page
weston_expect_page love1
turn love1.turn_page love3
turn love3.turn_page love4
turn love4.turn_page love5
turn love5.Command1 Love6
turn Love6.Command1 love5
turn love5.turn_page love4
turn love4.Command1 love3
turn love3.Command1 love1
weston_click $weston_x $weston_y love1.Command1
title=$(weston_find Form1)

# The About dialog, opened from the title page and moved up out of the way of its buttons with
# weston's own binding (for XWayland: weston 10 keeps the X server's stacking order as the windows
# were mapped, so where the dialog's frame lay over the title page's buttons in the X server, it
# would take their clicks even behind the title page).
weston_click $title Form1.Image1
if [ "$mode" = native ]; then
  about=$(weston_find frm_AboutBox)
else
  about_id=$(DISPLAY=$weston_display e2e_window '^About the Author $')
  read -r ax ay _ _ < <(DISPLAY=$weston_display e2e_geometry "$about_id")
  about="$((weston_x + ax)) $((weston_y + ay))"
fi
read -r ax ay <<<"$about"
weston_move $((ax + 520)) $((ay + 100)) 0 $((weston_y - ay - 100))

# The puzzle solved, every symbol dragged onto its box, with the About dialog still open: the
# question mark then opens the solution page.
weston_click $title Form1.turn_page
weston_expect_page love1
for drop in seq6:box1 seq1:box2 seq2:box3 seq5:box4 seq4:box5 seq3:box6; do
  weston_drag $weston_x $weston_y "love1.${drop%:*}" "love1.${drop#*:}"
done
turn love1.Image1 About_Midi
turn About_Midi.quits1 love1

# Exit Program: the parting quote, dismissed with Enter, ends the program with status 0.
[ "$mode" = native ] || before=$(DISPLAY=$weston_display e2e_windows)
weston_click $weston_x $weston_y love1.quits
if [ "$mode" = native ]; then
  # Nothing tells the test when the box has the keyboard; until it has, Enter goes to the page
  # behind it, which the modal box blocks, and is lost.
  for _ in $(seq 30); do
    kill -0 "$program_pid" 2>/dev/null || break
    xdotool key Return
    sleep 0.3
  done
else
  # (weston's X window manager keeps the box's modal state to itself)
  box=$(DISPLAY=$weston_display e2e_new_window $before)
  DISPLAY=$weston_display e2e_expect_focus "$box"
  xdotool key Return
fi
e2e_expect_exit 0
echo PASS
