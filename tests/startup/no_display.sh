#!/usr/bin/env bash
# Without a display the program says so in one line and exits with status 1: no crash, no core.
# Whatever the machine has installed (Qt's Wayland plug-in, for one, has words of its own).
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

check() {
  local what=$1
  shift
  local output status
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR "$@" \
           "$program" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1 ($output)"
  local errors
  errors=$(printf '%s\n' "$output" | grep -v '^QStandardPaths:' | grep -c .)
  [ "$errors" -eq 1 ] || fail "$what: expected one line, got: $output"
  printf '%s\n' "$output" | grep -q '^vozarovoza: ' || fail "$what: unclear message: $output"
}

check "no DISPLAY at all"
check "a display that is not there" DISPLAY=:9999
check "a display that is not there (xcb asked for)" DISPLAY=:9999 QT_QPA_PLATFORM=xcb
check "a display name that names no display" DISPLAY=nonsense
check "a display that is not there, in a Wayland session" DISPLAY=:9999 XDG_SESSION_TYPE=wayland
for where in "without a runtime folder" "with an empty runtime folder:XDG_RUNTIME_DIR=$runtime"; do
  env=()
  [[ $where == *:* ]] && env=("${where#*:}")
  check "a Wayland display that is not there, $where" "${env[@]}" WAYLAND_DISPLAY=nonsense QT_QPA_PLATFORM=wayland
  check "only a Wayland display, and that not there, $where" "${env[@]}" WAYLAND_DISPLAY=nonsense
  check "an X and a Wayland display, neither there, $where" "${env[@]}" DISPLAY=:9999 WAYLAND_DISPLAY=nonsense
done
check "a platform that does not exist" QT_QPA_PLATFORM=nonsense
echo PASS
