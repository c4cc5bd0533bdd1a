#!/usr/bin/env bash
# The Wayland session tests from each place where a machine may leave the X pointer as weston
# comes up (VZ_E2E_POINTER_START, weston.sh): inside weston's output, outside its window, on its
# frame, and inside it with the window placed anew after it came up. From every one they pass; with
# weston's pointer left where it is, not brought to the X pointer first, at least one of them fails,
# which shows that the tests depend on that step and that it is what makes them pass.
# Usage: pointer_starts.sh PROGRAM SOUNDS SCREENSHOTS_TOOL SCREEN_PROBE
set -uo pipefail
session="$(dirname "$0")/session.sh"
starts=(inside outside frame late)
failures=() unaligned_failures=()

for start in "${starts[@]}"; do
  for mode in native xwayland; do
    if VZ_E2E_POINTER_START=$start bash "$session" "$1" "$2" "$mode" "$3" "$4" >"$start-$mode.log" 2>&1; then
      echo "pointer $start, $mode: passed"
    else
      echo "pointer $start, $mode: FAILED"
      sed 's/^/    /' "$start-$mode.log"
      failures+=("$start/$mode")
    fi
  done
  if VZ_E2E_POINTER_START=$start VZ_E2E_WESTON_POINTER=unaligned bash "$session" "$1" "$2" native "$3" "$4" \
    >"$start-unaligned.log" 2>&1; then
    echo "pointer $start, weston's pointer left alone: passed"
  else
    echo "pointer $start, weston's pointer left alone: failed ($(grep -m1 '^FAIL' "$start-unaligned.log"))"
    unaligned_failures+=("$start")
  fi
done

status=0
if ((${#failures[@]})); then
  echo "FAIL: the session tests failed from: ${failures[*]}" >&2
  status=1
fi
if ((${#unaligned_failures[@]} == 0)); then
  echo "FAIL: with weston's pointer left alone the session test passed from every start: this test no longer" \
    "shows what bringing the pointers together does" >&2
  status=1
fi
((status)) || echo PASS
exit "$status"
