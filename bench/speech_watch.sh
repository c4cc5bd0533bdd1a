#!/usr/bin/env bash
# How soon a screen reader speaks a page, and how much the program tells it on the way: Debian's
# Orca and the program in a private X server with the run's own buses (as tests/e2e/screen_reader.sh
# runs them), the key that opens the sequence puzzle pressed with xdotool, and the time until Orca
# begins to speak the page, from the file it speaks into. The page is opened twice a run: built (the
# first time) and shown again (after "<--  Back"). Meanwhile dbus-monitor counts the events that the
# program sends over the accessibility bus.
# Usage: speech_watch.sh PROGRAM SOUNDS_DIR RUNS
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/screen_reader/orca.sh"
program=$1 sounds=$2 runs=$3

e2e_display
orca_start
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
dbus-monitor --address "${address// /}" "type='signal'" >"$e2e_dir/events" 2>/dev/null &
e2e_helper_pids+=($!)
disown

# Opens the puzzle with Return and prints the milliseconds until Orca begins to speak the page (its
# first words after the key's echo), and the events the program sent from the key to then.
open_puzzle() {
  local start spoken before
  orca_mark=$(wc -l <"$orca_speech")
  before=$(grep -c '^signal ' "$e2e_dir/events" || true)
  start=$(date +%s.%N)
  xdotool key Return
  for _ in $(seq 100); do
    spoken=$(awk -v mark="$orca_mark" 'NR > mark && $0 !~ / return$/ {print $1; exit}' "$orca_speech")
    [ -n "$spoken" ] && break
    sleep 0.05
  done
  [ -n "$spoken" ] || fail "Orca said nothing of the page"
  # Events sent by the program (not by Orca), from the key to the page spoken.
  events=$(awk -v from="$start" -v to="$spoken" -v skip="$before" '
    /^signal / { n++; if (n <= skip) next; split($2, t, "="); if (t[2] >= from && t[2] <= to && $0 ~ /interface=org.a11y.atspi.Event/) c++ }
    END { print c + 0 }' "$e2e_dir/events")
  echo "$(echo "($spoken - $start) * 1000" | bc -l) $events"
  orca_quiet
}

for _ in $(seq "$runs"); do
  e2e_launch "$program" "$sounds"
  orca_mark=$(wc -l <"$orca_speech")
  orca_expect_soon "Exit Program push button"
  orca_quiet
  orca_keys Tab  # Next Page -->
  echo "built $(open_puzzle)"
  orca_keys Tab Tab Return  # <--  Back
  echo "again $(open_puzzle)"
  e2e_kill
done
