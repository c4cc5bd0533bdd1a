# Shared by the end-to-end tests: a private X server with a window manager and a session bus, the
# real program in a folder that holds its sounds, and real input through xdotool.
# Usage in a test: source lib.sh; e2e_start PROGRAM SOUNDS_DIR; ...; e2e_expect_exit 0
# Controls are named "form.control" and found where the program builds them from its templates.
#
# The window manager is chosen by one setting, VZ_E2E_WM: openbox (the default), xfwm4 (Xfce),
# mutter (GNOME, as an X11 window manager) or kwin (KDE, package kwin-x11). For example
#   VZ_E2E_WM=mutter ctest -L e2e
# runs the whole suite under mutter. A test registered for one window manager gets it the same way.

set -euo pipefail
shopt -s inherit_errexit  # a helper that fails inside $(...) stops the test too

screen_width=1280 screen_height=800
e2e_wm=${VZ_E2E_WM:-openbox}
# The program's session bus: "own" (a bus of the run's own, which ends with the test) or "none"
# (the program finds no bus, and starts none). A test that wants none sets this before e2e_start.
e2e_program_bus=own

# Where each control lies: "x y width height" in pixels from the top-left corner of the client
# area, keyed "form.control", as the program builds it from its templates (control_places, built
# next to the program). A test's first argument is the program.
declare -A e2e_places=()
e2e_control_places="$(dirname "${1:-.}")/tests/control_places"
if [ -x "$e2e_control_places" ]; then
  while read -r control x y width height; do
    e2e_places[$control]="$x $y $width $height"
  done < <(QT_QPA_PLATFORM=offscreen "$e2e_control_places" 2>/dev/null)
fi

# Helpers next to control_places: screen_probe tells what the screen shows, foreign_window is
# another program's window.
e2e_screen_probe="$(dirname "$e2e_control_places")/screen_probe"
e2e_foreign_window="$(dirname "$e2e_control_places")/foreign_window"

# A test that runs several cases names the current one in e2e_case.
fail() {
  echo "FAIL${e2e_case:+ ($e2e_case)}: $*" >&2
  exit 1
}

# Helpers of a test (a screen reader, say) that the run ends with everything else.
e2e_helper_pids=()

e2e_stop() {
  [ -z "${program_pid:-}" ] || e2e_kill
  for pid in "${e2e_helper_pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  # the bus with every service that it started: they share its process group
  [ -n "${bus_pid:-}" ] && kill -- "-$bus_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${e2e_dir:-}" ] && { cat "$e2e_dir/program.log" >&2 2>/dev/null || true; rm -rf "$e2e_dir"; }
}

# Sets the environment that the run relies on, whatever the caller's own desktop session has: a
# home and runtime folder of the run's own (no user settings of the window manager or the
# toolkit), the X11 platform, no Wayland display, no desktop, theme or session manager, no bus.
e2e_environment() {
  local name
  for name in $(compgen -e); do
    case $name in
      DBUS_* | WAYLAND_* | XDG_* | QT_* | QML_* | GTK_* | GDK_* | GIO_* | GSETTINGS_* | GNOME_* | KDE_* | \
        PULSE_* | AT_SPI_* | NO_AT_BRIDGE | DESKTOP_SESSION | SESSION_MANAGER | XAUTHORITY | XMODIFIERS | \
        LANG | LANGUAGE | LC_*) unset "$name" ;;
    esac
  done
  mkdir -m 700 "$e2e_dir/home" "$e2e_dir/runtime"
  export HOME="$e2e_dir/home" XDG_RUNTIME_DIR="$e2e_dir/runtime" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
  # A test that plays in another language sets e2e_language (de, cs) before it starts: the
  # session then has that language alone, whatever the caller's.
  [ -z "${e2e_language:-}" ] || export LANGUAGE=$e2e_language
  # With no sound server in the run, the sound library would start one for the program, and a
  # server that outlives the program would keep a traced run waiting.
  printf 'autospawn = no\n' >"$e2e_dir/pulse-client.conf"
  export PULSE_CLIENTCONFIG="$e2e_dir/pulse-client.conf"
}

# Starts the run's session bus in a process group of its own, which e2e_stop ends with every
# service that the bus started. Without a bus, the toolkit would start one through dbus-launch
# where dbus-x11 is installed, and that bus would outlive the program.
e2e_session_bus() {
  setsid dbus-daemon --session --nofork --address="unix:path=$e2e_dir/bus" --print-pid=3 \
    3>"$e2e_dir/bus.pid" >"$e2e_dir/bus.log" 2>&1 &
  for _ in $(seq 100); do [ -s "$e2e_dir/bus.pid" ] && [ -S "$e2e_dir/bus" ] && break; sleep 0.1; done
  [ -S "$e2e_dir/bus" ] || fail "the session bus did not start: $(cat "$e2e_dir/bus.log")"
  bus_pid=$(head -n1 "$e2e_dir/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_dir/bus"
}

# Prints the bus address that the program gets: the run's bus, or with e2e_program_bus=none an
# address where no bus listens, so that the toolkit connects to nothing and starts nothing.
e2e_program_bus_address() {
  case $e2e_program_bus in
    own) echo "$DBUS_SESSION_BUS_ADDRESS" ;;
    none) echo "unix:path=$e2e_dir/no-bus" ;;
    *) fail "e2e_program_bus=$e2e_program_bus: expected own or none" ;;
  esac
}

# Starts the window manager chosen by VZ_E2E_WM and waits until it is ready to manage windows.
e2e_window_manager() {
  case $e2e_wm in
    openbox)
      # openbox runs its startup command once it has finished starting. A window mapped before then
      # is taken for one that was there already: it can be lost, and it gets no focus.
      openbox --startup "touch $e2e_dir/wm-started" >"$e2e_dir/wm.log" 2>&1 &
      wm_pid=$!
      for _ in $(seq 100); do [ -e "$e2e_dir/wm-started" ] && break; sleep 0.1; done
      [ -e "$e2e_dir/wm-started" ] || fail "openbox did not start: $(cat "$e2e_dir/wm.log")" ;;
    xfwm4)
      # its settings come through xfconfd, which the bus starts
      xfwm4 >"$e2e_dir/wm.log" 2>&1 &
      wm_pid=$! ;;
    mutter)
      # GNOME's window manager, compositing, as in a GNOME on Xorg session; its settings are
      # the defaults, kept in memory
      GSETTINGS_BACKEND=memory mutter --x11 --sm-disable >"$e2e_dir/wm.log" 2>&1 &
      wm_pid=$! ;;
    kwin)
      kwin_x11 >"$e2e_dir/wm.log" 2>&1 &
      wm_pid=$! ;;
    *) fail "VZ_E2E_WM=$e2e_wm: not a window manager of the suite (openbox, xfwm4, mutter, kwin)" ;;
  esac
  [ "$e2e_wm" = openbox ] || e2e_wm_announced
}

# Waits up to 30 s until the window manager has announced itself on the root window, as every
# EWMH window manager does once it has taken over the screen.
e2e_wm_announced() {
  local check
  for _ in $(seq 300); do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
    [[ $check == *"window id # "* ]] && xprop -id "${check##* }" _NET_SUPPORTING_WM_CHECK 2>/dev/null |
      grep >/dev/null "window id # ${check##* }" && return 0
    kill -0 "$wm_pid" 2>/dev/null || fail "$e2e_wm did not start: $(cat "$e2e_dir/wm.log")"
    sleep 0.1
  done
  fail "$e2e_wm did not announce itself on the root window: $(cat "$e2e_dir/wm.log")"
}

# Starts Xvfb on a free display, the session bus and the window manager, and waits until all are
# ready.
e2e_display() {
  e2e_dir=$(mktemp -d)
  trap e2e_stop EXIT
  e2e_environment
  Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp 3>"$e2e_dir/display" \
    2>"$e2e_dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$e2e_dir/display" ] && break; sleep 0.1; done
  [ -s "$e2e_dir/display" ] || fail "Xvfb did not start: $(cat "$e2e_dir/xvfb.log")"
  export DISPLAY=":$(head -n1 "$e2e_dir/display")"
  e2e_session_bus
  e2e_window_manager
}

# Starts the program in a fresh copy of the sounds folder. With --trace-opens it runs under strace,
# which logs every file the program opens, and every program that it starts, to
# $e2e_dir/opens.log, each line written before the program goes on (LeakSanitizer cannot work under
# a tracer, so a sanitized build leaves the leak check to the runs without one). May be called
# again once the previous program has ended.
e2e_launch() {
  local program=$1 sounds=$2 tracer=()
  [ "${3:-}" = --trace-opens ] &&
    tracer=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
            strace -f --seccomp-bpf -e trace=openat,execve -o "$e2e_dir/opens.log")
  program_path=$program
  rm -rf "$e2e_dir/run" "$e2e_dir/opens.log"
  mkdir "$e2e_dir/run"
  cp "$sounds"/*.wav "$e2e_dir/run/" 2>/dev/null || true
  local bus
  bus=$(e2e_program_bus_address)
  (cd "$e2e_dir/run" && DBUS_SESSION_BUS_ADDRESS=$bus exec "${tracer[@]}" "$program") >"$e2e_dir/program.log" 2>&1 &
  program_pid=$!
}

# Checks that the program, run with --trace-opens, has started no other program: one that outlived
# it (such as a session bus brought up through dbus-launch) would keep the tracer, and the test,
# waiting.
e2e_expect_started_nothing() {
  local started
  # the program itself is started once by the tracer (and may start itself again, as a sanitized
  # build can)
  started=$(grep -E '^[0-9]+ +execve\(' "$e2e_dir/opens.log" | grep -v -F "execve(\"$program_path\"" || true)
  [ -z "$started" ] || fail "the program started other programs: $started"
}

e2e_start() {
  e2e_display
  e2e_launch "$@"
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

# Waits for the title form, the first window of a fresh run, to come up with the focus, and prints
# its id.
e2e_title_form() {
  local form
  form=$(e2e_window '^Vozarovoza$')
  e2e_expect_focus "$form"
  echo "$form"
}

# Prints the ids of the program's windows now on screen, in ascending order on one line.
e2e_windows() {
  local ids
  ids=$(xdotool search --onlyvisible --class '^Vozarovoza$' 2>/dev/null || true)
  sort -n <<<"$ids" | paste -sd ' ' -
}

# Waits up to 10 s until exactly the given windows of the program are on screen.
e2e_expect_windows() {
  local expected now
  expected=$(printf '%s\n' "$@" | sort -n | paste -sd ' ' -)
  for _ in $(seq 100); do
    now=$(e2e_windows)
    [ "$now" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "windows on screen: '$now' ($(e2e_describe $now)), expected '$expected' ($(e2e_describe "$@"))"
}

# Waits up to 10 s for a window of the program to come on screen that is none of the given ones,
# and prints its id.
e2e_new_window() {
  for _ in $(seq 100); do
    for id in $(e2e_windows); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no new window came up besides '$*' ($(e2e_describe "$@"))"
}

# Prints the title that the program gave a window (WM_NAME: for an empty title the toolkit puts the
# program's name into _NET_WM_NAME instead).
e2e_title() {
  local line
  line=$(xprop -id "$1" WM_NAME)
  [[ $line == *'= "'*'"' ]] || return 0
  line=${line#*= \"}
  echo "${line%\"}"
}

# Prints the program's windows on screen from the front to the back, as the X server stacks them.
# xwininfo lists the window tree depth first and every window's children from the top of the stack
# down, so the program's windows come in that order, each inside its window manager's frame.
e2e_stacking() {
  local windows
  windows=$(e2e_windows)
  xwininfo -root -tree | awk -v windows="$windows" '
    BEGIN { n = split(windows, list, " "); for (i = 1; i <= n; i++) ours[sprintf("0x%x", list[i])] = list[i] }
    ($1 in ours) && !seen[$1]++ { order = order (order == "" ? "" : " ") ours[$1] }
    END { print order }'
}

# Waits up to 10 s until the window is in front of every other window of the program.
e2e_expect_front() {
  local stacking=""
  for _ in $(seq 100); do
    stacking=$(e2e_stacking 2>/dev/null || true)
    [ "${stacking%% *}" = "$1" ] && return 0
    sleep 0.1
  done
  # shellcheck disable=SC2086  # one id a word
  fail "not in front: $(e2e_describe "$1")from the front: $(e2e_describe $stacking)"
}

# Raises a window of the program, as a pager would or the window itself asking to be raised, and
# checks for a second that the other window stays in front of it: a message box over its page.
e2e_expect_kept_front() {
  local box=$1 page=$2 stacking
  xdotool windowraise "$page"
  for _ in $(seq 10); do
    sleep 0.1
    stacking=$(e2e_stacking)
    [ "${stacking%% *}" = "$box" ] && continue
    # shellcheck disable=SC2086  # one id a word
    fail "with $(e2e_describe "$page")raised, $(e2e_describe "$box")went behind: $(e2e_describe $stacking)"
  done
}

# Waits up to 10 s until the window's client area stands at "x y width height".
e2e_expect_geometry() {
  local now=""
  for _ in $(seq 100); do
    now=$(e2e_geometry "$1")
    [ "$now" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$(e2e_describe "$1")stands at $now, expected at $2 (x y width height of its client area)"
}

# Titles and sizes of windows, for failure messages.
e2e_describe() {
  local id
  for id; do
    [ -n "$id" ] || continue
    printf '%s "%s" %s; ' "$id" "$(e2e_title "$id" 2>/dev/null)" "$(e2e_geometry "$id" 2>/dev/null | tr ' ' ,)"
  done
}

# Prints "x y width height" of a window's client area on the screen.
e2e_geometry() {
  [ -n "$1" ] || fail "no window given"  # xwininfo would wait for a click on one
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Prints where a control lies on the screen, "x y width height": e2e_place WINDOW form.control
e2e_place() {
  local geometry x y left top width height
  [ -n "${e2e_places[$2]:-}" ] || fail "no place known for $2 (from $e2e_control_places)"
  geometry=$(e2e_geometry "$1")
  read -r x y _ _ <<<"$geometry"
  read -r left top width height <<<"${e2e_places[$2]}"
  echo $((x + left)) $((y + top)) "$width" "$height"
}

# Prints the screen point at the centre of a control: e2e_centre WINDOW form.control
e2e_centre() {
  local place x y width height
  place=$(e2e_place "$1" "$2")
  read -r x y width height <<<"$place"
  echo $((x + width / 2)) $((y + height / 2))
}

# Clicks the centre of a control with the left mouse button.
e2e_click() {
  local point x y
  point=$(e2e_centre "$1" "$2")
  read -r x y <<<"$point"
  xdotool mousemove "$x" "$y" click 1
}

# Clicks a control that opens another window of the program and prints the new window's id once
# it is on screen with the focus and the clicked window gone; with --stays, the clicked window stays
# behind it. (Every window is clicked only once it has the focus, as by a user: one that goes away
# while the window manager is still giving it the focus can leave the focus nowhere.)
e2e_open() {
  local from=$1 control=$2 stays=${3:-} opened
  e2e_click "$from" "$control"
  opened=$(e2e_new_window "$from")
  if [ "$stays" = --stays ]; then e2e_expect_windows "$from" "$opened"; else e2e_expect_windows "$opened"; fi
  e2e_expect_focus "$opened"
  echo "$opened"
}

# Clicks a control that leads back to a window of the program that is already there, and waits
# until that window alone is on screen, with the focus.
e2e_back() {
  e2e_click "$1" "$2"
  e2e_expect_windows "$3"
  e2e_expect_focus "$3"
}

# Follows a route of clicks from a window, each control opening the next window (a trailing "+"
# when the window it is on stays behind the new one), and prints the last window's id.
e2e_walk() {
  local window=$1 hop
  shift
  for hop; do
    if [[ $hop == *+ ]]; then window=$(e2e_open "$window" "${hop%+}" --stays); else window=$(e2e_open "$window" "$hop"); fi
  done
  echo "$window"
}

# Drags one control onto another of the same window with the left mouse button, moving in steps.
e2e_drag() {
  local to
  to=$(e2e_centre "$1" "$3")
  # shellcheck disable=SC2086  # two numbers
  e2e_drag_to "$1" "$2" $to
}

# Drags a control from its centre to a point on the screen with the left mouse button, moving in
# steps: e2e_drag_to WINDOW form.control X Y
e2e_drag_to() {
  local from from_x from_y to_x=$3 to_y=$4 step steps=8
  from=$(e2e_centre "$1" "$2")
  read -r from_x from_y <<<"$from"
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  for step in $(seq "$steps"); do
    xdotool mousemove $((from_x + (to_x - from_x) * step / steps)) $((from_y + (to_y - from_y) * step / steps))
  done
  xdotool mouseup 1
}

# Prints a digest of what the screen shows of a control, to compare with what it showed another
# time; with WIDTH and HEIGHT, of that much from the control's top-left corner.
# e2e_look WINDOW form.control [WIDTH HEIGHT]
e2e_look() {
  local place x y width height
  place=$(e2e_place "$1" "$2")
  read -r x y width height <<<"$place"
  "$e2e_screen_probe" digest "$x" "$y" "${3:-$width}" "${4:-$height}" || fail "cannot see $2 on the screen"
}

# Starts another program's window (foreign_window) with its client area at X Y WIDTH HEIGHT, kept
# above the other windows, and sets e2e_foreign to its id once it stands there. The run ends it.
e2e_foreign() {
  "$e2e_foreign_window" "$@" >"$e2e_dir/foreign.log" 2>&1 &
  e2e_helper_pids+=($!)
  e2e_foreign=$(e2e_window '^Foreign window$')
  e2e_expect_geometry "$e2e_foreign" "$*"
}

# Prints the id of the window among the root's children that holds a window: the window manager's
# frame round it, or the window itself where it has none.
e2e_top_level() {
  local id=$1 tree parent
  for _ in $(seq 10); do
    [ -n "$id" ] || break  # (xwininfo would wait for a click on a window)
    tree=$(xwininfo -id "$id" -tree)
    parent=$(sed -n 's/^ *Parent window id: //p' <<<"$tree")
    [[ $parent == *"(the root window)"* ]] && { printf '%d\n' "$id"; return 0; }
    id=${parent%% *}
  done
  fail "no top-level window holds '$1'"
}

# Checks that a window is the one that the X server finds on top at a point of the screen, where
# the pointer goes: e2e_expect_on_top WINDOW X Y
e2e_expect_on_top() {
  local location found expected
  xdotool mousemove "$2" "$3"
  location=$(xdotool getmouselocation --shell)
  found=$(sed -n 's/^WINDOW=//p' <<<"$location")
  expected=$(e2e_top_level "$1")
  [ "$(e2e_top_level "$found")" = "$expected" ] ||
    fail "at $2,$3 $(e2e_describe "$1")is not on top: the window there is $found, its own top-level is $expected"
}

# Waits up to 10 s until the window has the keyboard focus.
e2e_expect_focus() {
  local active=""
  for _ in $(seq 100); do
    active=$(xdotool getactivewindow 2>/dev/null || true)
    [ "$active" = "$1" ] && return 0
    sleep 0.1
  done
  fail "window $1 ($(e2e_describe "$1")) has not got the focus; the active window is '$active'"
}

e2e_key() {
  xdotool key "$@"
  sleep 0.3
}

# Waits for a message box of the program to come up over the given windows and take the focus
# (so that keys go to it), and prints its id.
e2e_message_box() {
  local box
  box=$(e2e_new_window "$@")
  [ "$(e2e_title "$box")" = Vozarovoza ] || fail "not a message box: $(e2e_describe "$box")"
  xprop -id "$box" _NET_WM_STATE | grep >/dev/null _NET_WM_STATE_MODAL || fail "the message box is not modal"
  e2e_expect_focus "$box"
  echo "$box"
}

# Writes the pictures that the tests drag in from another program into a folder: large.png, 4000 x
# 4000 magenta; small.png, 40 x 30 green (#00c800); broken.png, 40 x 30 blue with a wrong checksum
# on its image data.
e2e_make_pictures() {
  mkdir -p "$1"
  python3 - "$1" <<'PY'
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
}

# Writes the large pictures that the tests drag in as a hand moves into a folder: photo.jpg, a
# photo-sized JPEG (4032 x 3024) with a photograph's detail, written by drag_source; noisy.png, a
# 4096 x 4096 PNG with noise in every pixel, as large as a photo's PNG is.
# Usage: e2e_make_photos FOLDER DRAG_SOURCE
e2e_make_photos() {
  mkdir -p "$1"
  QT_QPA_PLATFORM=offscreen "$2" --photo "$1/photo.jpg" 4032 3024 2>/dev/null || fail "cannot write the photo"
  python3 - "$1/noisy.png" <<'PY'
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
}

# Moves the pointer in ten steps from X Y to X2 Y2, as a hand does.
e2e_glide() {
  local step
  for step in $(seq 10); do
    xdotool mousemove $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
    sleep 0.04
  done
}

# Starts drag_source (tests/e2e/drag_source.cpp), another program that drags a picture, with its
# report going to OUT, and waits until its window is up. A test's helper: the run ends it.
# Usage: e2e_start_drag_source DRAG_SOURCE OUT X Y OFFER PATH
e2e_start_drag_source() {
  local program=$1 out=$2
  shift 2
  : >"$out"
  "$program" "$@" >"$out" 2>>"$e2e_dir/drag_source.log" &
  e2e_helper_pids+=($!)
  for _ in $(seq 100); do grep -q '^ready' "$out" && break; sleep 0.1; done
  grep -q '^ready' "$out" || fail "the drag source did not come up: $(cat "$e2e_dir/drag_source.log")"
}

# Drags from the drag source at FROM onto a box at TO, as a hand does: presses on the source, moves
# in steps to below the box and up onto it (over no other box, each of which would read the offer
# afresh), holds there, moving a pixel at a time, until the source is promised a copy or a second
# has passed, and lets go; then waits for the source to tell how the drag ended (in OUT).
# Usage: e2e_drag_in FROM_X FROM_Y TO_X TO_Y OUT
e2e_drag_in() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 out=$5 step
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  e2e_glide "$from_x" "$from_y" "$to_x" "$from_y"
  e2e_glide "$to_x" "$from_y" "$to_x" "$to_y"
  for step in $(seq 20); do
    grep -q '^promised copy' "$out" && break
    xdotool mousemove $((to_x + step % 2)) "$to_y"
    sleep 0.05
  done
  xdotool mouseup 1
  for _ in $(seq 100); do grep -q '^result' "$out" && break; sleep 0.1; done
  grep -q '^result' "$out" || fail "the drag did not end: $(cat "$out")"
  sleep 0.3  # the page paints what it took
}

# Drags from the drag source at FROM onto a box at TO, as a hand does: presses on the source, moves
# in steps to 80 pixels below TO (over no other box) and onto TO in one movement, and lets go as HOW
# says: "at-once" on arrival (50 ms later: the quickest a hand lets go, and time enough for the
# target's answer to come back), "still SECONDS" after holding still that long, "moving" after a second
# of moving a pixel at a time; then waits for the source to tell how the drag ended, and what the
# target said of a drop (in OUT).
# Usage: e2e_drag_in_letting_go FROM_X FROM_Y TO_X TO_Y OUT HOW
e2e_drag_in_letting_go() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 out=$5 how=$6 step
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  e2e_glide "$from_x" "$from_y" "$to_x" "$from_y"
  e2e_glide "$to_x" "$from_y" "$to_x" $((to_y + 80))
  xdotool mousemove "$to_x" "$to_y"
  case $how in
    at-once) sleep 0.05 ;;
    still\ *) sleep "${how#still }" ;;
    moving) for step in $(seq 20); do xdotool mousemove $((to_x + step % 2)) "$to_y"; sleep 0.05; done ;;
    *) fail "e2e_drag_in_letting_go: no way of letting go called '$how'" ;;
  esac
  xdotool mouseup 1
  # (the source ends once it has heard how the drop ended, or given up waiting, after 20 s)
  for _ in $(seq 300); do
    grep -q '^result' "$out" && ! kill -0 "${e2e_helper_pids[-1]}" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^result' "$out" || fail "the drag did not end ($how): $(cat "$out")"
  sleep 0.3  # the page paints what it took
}

# How many lines of the drag source's report in $out begin with the words given.
e2e_source_said() { grep -c "^$1" "$out" || true; }

# The pictures dragged in from another program onto the puzzle's boxes 3 to 5, and what the other
# program must have been promised and told, and the page must show: a large file offered with its
# bytes, taken from the file and shown no larger than the symbols (68 x 73); bytes alone, asked for
# once; a broken file, promised by its header, the promise withdrawn, and refused. The test defines
# drag_in OFFER PATH BOX [HOW] (HOW as for e2e_drag_in_letting_go), which leaves the drag source's
# report in $out, and pixel_of CONTROL X Y, the colour of the screen at a
# point of a control; the pictures are in $pictures (e2e_make_pictures).
e2e_drop_cases() {
  local point before
  e2e_case="a 4000 x 4000 picture file, offered with its bytes"
  drag_in file+bytes "$pictures/large.png" love1.box3
  grep -q '^result copy' "$out" || fail "the drop was not taken: $(cat "$out")"
  [ "$(e2e_source_said 'promised nothing')" -le 1 ] || fail "the promise changed back and forth: $(cat "$out")"
  [ "$(e2e_source_said 'asked image/png')" = 0 ] || fail "the bytes were asked for although the file was there: $(cat "$out")"
  for point in "3 3" "66 66"; do
    # shellcheck disable=SC2086  # x and y
    e2e_expect_colour love1.box3 $point "#ff00ff" "box 3 does not show the picture at $point"
  done
  for point in "71 30" "30 71"; do
    # shellcheck disable=SC2086
    [ "$(pixel_of love1.box3 $point)" != "#ff00ff" ] || fail "box 3 shows the picture beyond 68 x 68 pixels, at $point"
  done

  # (Box 3 now reaches 4 pixels into box 4, as symbol 5 would: the boxes stand 64 pixels apart.)
  e2e_case="a small picture offered only as bytes"
  drag_in bytes "$pictures/small.png" love1.box4
  grep -q '^result copy' "$out" || fail "the drop was not taken: $(cat "$out")"
  [ "$(e2e_source_said 'asked image/png')" = 1 ] || fail "the bytes were not asked for once: $(cat "$out")"
  e2e_expect_colour love1.box4 10 10 "#00c800" "box 4 does not show the picture"

  # Its header promises a picture; the read withdraws the promise, heard as the pointer moves on.
  # (The promise may come so shortly before its withdrawal that the source hears only the last.)
  e2e_case="a picture file with a broken checksum"
  before=$(pixel_of love1.box5 10 10)
  drag_in file "$pictures/broken.png" love1.box5 moving
  [ "$(grep '^promised' "$out" | tail -n 1)" != "promised copy" ] ||
    fail "the promise of the header was not withdrawn: $(cat "$out")"
  # (Qt 6.4's own source under Wayland reports the last action it was offered, "copy", as its result
  # even when the compositor cancels the drag; what the program said is the promise withdrawn.)
  [ "$(e2e_source_said 'finished taken')" = 0 ] || fail "the program said it took the broken picture: $(cat "$out")"
  [ "$(pixel_of love1.box5 10 10)" = "$before" ] || fail "box 5 changed"
}

# Pictures dragged in from another program onto the puzzle's boxes and let go as a hand lets go (see
# e2e_drag_in_letting_go): at once on arrival, after a short and a long stillness, after moving.
# Each of small.png, photo.jpg and noisy.png goes onto one of boxes 2 to 4 in every way, each time
# onto a box that shows another picture, so that a drop that was taken shows; broken.png onto box 5.
# Every good picture is taken, shows, and the source was not cancelled; every broken one is refused
# and box 5 stays as it was. A source that hears how a drop ended (HEARS_END "yes") must have been
# told so: "finished taken" for a good picture, "cancelled" or "finished refused" for a broken one.
# With HEARS_END "taken" it must have been told of the good pictures taken, and nothing is asked of
# what it hears of a broken one: under Wayland Qt 6.4 finishes every drop it is given, refused ones
# too, and a promise it withdraws still counts as one with the compositor, so no source there can
# hear of a refusal.
# STILL is "hears" where a pointer held still hears the withdrawn promise of the broken file
# (X11): the source, which cancels where the last answer was "no drop" as GTK's does, must cancel
# after the long stillness; "deaf" where it does not (Wayland). What goes wrong is noted and the
# drops go on; the test ends with e2e_hand_verdict, which fails with all of it.
# The test defines drag_in PATH BOX HOW, which drags from a new source of the kind it is running and
# leaves the source's report in $out, and look_of BOX, a digest of the 20 x 20 pixels at the box's
# corner (a box that has taken a picture is the picture's size); the pictures are in $pictures
# (e2e_make_pictures, e2e_make_photos).
# Usage: e2e_hand_cases NAME HEARS_END STILL    (NAME names the source in the cases)
e2e_hand_round=0  # carried over from one source to the next: each box gets another picture
e2e_hand_run=0 e2e_hand_missed=()  # the cases run, and what they found wrong, a line each
e2e_hand_cases() {
  local name=$1 hears_end=$2 still=$3 how i file box before now
  local ways=("at-once" "still 0.1" "still 1.5" "moving") good=(small.png photo.jpg noisy.png)
  local boxes=(love1.box2 love1.box3 love1.box4)
  for how in "${ways[@]}"; do
    for i in 0 1 2; do
      file=${good[i]} box=${boxes[(i + e2e_hand_round) % 3]}
      e2e_case="$name: $file onto ${box#love1.}, let go $how"
      before=$(look_of "$box")
      drag_in "$pictures/$file" "$box" "$how"
      if [ "$(e2e_source_said cancelled)" != 0 ]; then
        e2e_hand_miss "the source cancelled"
      elif [ "$hears_end" != no ] && ! grep -q '^finished taken' "$out"; then
        e2e_hand_miss "the source was not told that the picture was taken"
      fi
      # (the source of a drop let go at once may hear that it was taken while the page paints it)
      for _ in $(seq 100); do now=$(look_of "$box"); [ "$now" != "$before" ] && break; sleep 0.1; done
      [ "$now" != "$before" ] || e2e_hand_miss "${box#love1.} does not show the picture"
    done
    e2e_hand_round=$((e2e_hand_round + 1))
  done

  for how in "${ways[@]}"; do
    e2e_case="$name: a PNG with a broken checksum onto box5, let go $how"
    before=$(look_of love1.box5)
    drag_in "$pictures/broken.png" love1.box5 "$how"
    if [ "$hears_end" = yes ]; then
      if [ "$(e2e_source_said 'finished taken')" != 0 ]; then
        e2e_hand_miss "the source was told that the broken picture was taken"
      elif ! grep -q '^cancelled\|^finished refused' "$out"; then
        e2e_hand_miss "the source was not told of a refusal"
      fi
    fi
    # (a pixel of the source's drag may linger on the screen for a moment after it has ended)
    for _ in $(seq 20); do now=$(look_of love1.box5); [ "$now" = "$before" ] && break; sleep 0.1; done
    [ "$now" = "$before" ] || e2e_hand_miss "box 5 changed"
    if [ "$still" = hears ] && [ "$how" = "still 1.5" ]; then
      # Promised at once by its header, withdrawn once read: a source held still that had heard
      # only the promise would drop; one that heard the withdrawal cancels.
      grep -q '^cancelled' "$out" || e2e_hand_miss "the withdrawn promise did not reach a pointer held still"
    fi
  done
  e2e_hand_run=$((e2e_hand_run + 16))
}

# Notes what a case of e2e_hand_cases found wrong, with what the source said; the test goes on to
# the other cases, and e2e_hand_verdict fails with all that went wrong.
e2e_hand_miss() { e2e_hand_missed+=("$e2e_case: $* (the source said: $(paste -sd, "$out"))"); }

e2e_hand_verdict() {
  ((${#e2e_hand_missed[@]} == 0)) && return 0
  e2e_case=""
  printf 'FAIL (%s)\n' "${e2e_hand_missed[@]}" >&2
  fail "${#e2e_hand_missed[@]} of the checks of the $e2e_hand_run drops went wrong (above)"
}

# Waits up to 20 s until a point of a control shows a colour, and fails with WHAT if it does not: a
# drag source may hear that its drop was taken while the program is still reading the picture (a
# slow read in a sanitized build takes seconds). Uses the test's pixel_of CONTROL X Y.
# Usage: e2e_expect_colour CONTROL X Y COLOUR WHAT
e2e_expect_colour() {
  local colour=""
  for _ in $(seq 200); do
    colour=$(pixel_of "$1" "$2" "$3")
    [ "$colour" = "$4" ] && return 0
    sleep 0.1
  done
  fail "$5: $colour at $2 $3, expected $4"
}

# Ends the program from outside, for a test that is done with it.
e2e_kill() {
  # under strace the program is the tracer's child; a tracer that is killed would let it run on
  for pid in $(pgrep -P "$program_pid" || true); do kill "$pid" 2>/dev/null || true; done
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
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
