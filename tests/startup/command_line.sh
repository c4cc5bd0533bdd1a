#!/usr/bin/env bash
# The program's face to the shell: --help and --version answer without a display and exit 0; Qt's
# own options still work; anything else is refused in one line, with exit status 2, before a window
# shows. (Qt's offscreen platform stands in for a display where one is needed.)
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Runs the program with no display and no session bus; sets status, out and err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work" \
    timeout 5 "$@" >"$work/out" 2>"$work/err"
  status=$? out=$(cat "$work/out") err=$(cat "$work/err")
}

for asked in --help -h; do
  run "$program" "$asked"
  [ "$status" = 0 ] || fail "$asked: exit status $status ($err)"
  [[ $out == "Usage: vozarovoza"* && $out == *"--version"* && $out == *"-platform"* ]] || fail "$asked said: $out"
  [ -z "$err" ] || fail "$asked wrote to standard error: $err"
done

# In the session's language: the help and a refusal in German, the options' names as they are.
run env LANGUAGE=de LANG=C.UTF-8 "$program" --help
[ "$status" = 0 ] && [[ $out == "Aufruf: vozarovoza"* && $out == *"--version"* && $out == *"-platform"* ]] ||
  fail "--help in German said: $out"
run env LANGUAGE=de LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$program" --nonsense
[ "$status" = 2 ] && [[ $err == "vozarovoza: unbekannte Option --nonsense"* ]] || fail "--nonsense in German said: $err"

run "$program" --version
[ "$status" = 0 ] && [ "$out" = "vozarovoza $version" ] && [ -z "$err" ] ||
  fail "--version: status $status, said '$out' ($err)"

while IFS='|' read -r what expected arguments; do
  # shellcheck disable=SC2086  # the arguments, a word each
  run env QT_QPA_PLATFORM=offscreen "$program" $arguments
  [ "$status" = 2 ] || fail "$what: exit status $status, expected 2 ($err)"
  [ "$(grep -c . <<<"$err")" = 1 ] && [[ $err == "vozarovoza: $expected"* ]] || fail "$what: said '$err'"
  [ -z "$out" ] || fail "$what wrote to standard output: $out"
done <<'CASES'
an unknown option|unknown option --nonsense|--nonsense
an unknown option after Qt's own|unknown option -nonsense|-style Fusion -nonsense
an argument|takes no arguments, but was given puzzle|puzzle
CASES

# Qt's own option, and it alone, names a platform: the program runs until stopped.
run "$program" -platform offscreen
[ "$status" = 124 ] || fail "-platform offscreen: exit status $status, expected to run on ($err)"
echo PASS
