# Shared by the end-to-end tests: a private X server with a window manager, the real program in a
# folder that holds its sounds, and real input through xdotool.
# Usage in a test: source lib.sh; e2e_start PROGRAM SOUNDS_DIR; ...; e2e_expect_exit 0

set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_stop() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${e2e_dir:-}" ] && { cat "$e2e_dir/program.log" >&2 2>/dev/null; rm -rf "$e2e_dir"; }
}

# Starts Xvfb on a free display, then openbox, then the program in a copy of the sounds folder.
e2e_start() {
  local program=$1 sounds=$2
  e2e_dir=$(mktemp -d)
  trap e2e_stop EXIT
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$e2e_dir/display" 2>"$e2e_dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$e2e_dir/display" ] && break; sleep 0.1; done
  [ -s "$e2e_dir/display" ] || fail "Xvfb did not start: $(cat "$e2e_dir/xvfb.log")"
  export DISPLAY=":$(head -n1 "$e2e_dir/display")"
  openbox >"$e2e_dir/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep window >/dev/null && break; sleep 0.1; done
  # openbox announces itself before it has finished starting; a window mapped meanwhile can be lost
  sleep 1
  mkdir "$e2e_dir/run"
  cp "$sounds"/*.wav "$e2e_dir/run/" 2>/dev/null || true
  (cd "$e2e_dir/run" && exec "$program") >"$e2e_dir/program.log" 2>&1 &
  program_pid=$!
}

# Prints the id of a visible window whose title matches, waiting up to 10 s.
# With a second argument, a window other than that one.
e2e_window() {
  local pattern=$1 other=${2:-}
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
      [ "$id" != "$other" ] || continue
      # (grep -q would close the pipe early, and pipefail would count that as a failure)
      [[ "$(xwininfo -id "$id" 2>/dev/null)" == *IsViewable* ]] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no window titled '$pattern' appeared"
}

# Prints "x y width height" of a window's client area on the screen.
e2e_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

e2e_key() {
  xdotool key "$@"
  sleep 0.3
}

# Waits up to 10 s for the program to end and checks its exit status.
e2e_expect_exit() {
  local expected=$1 status=""
  for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid" && status=0 || status=$?
      program_pid=""
      break
    fi
    sleep 0.1
  done
  [ -n "$status" ] || fail "the program is still running"
  [ "$status" = "$expected" ] || fail "exit status $status, expected $expected: $(cat "$e2e_dir/program.log")"
}
