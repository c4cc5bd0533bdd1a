# A Wayland session for the end-to-end tests: weston nested in the test's X server with its X11
# back end, so that its seat follows the real input that xdotool gives the X server, and XWayland
# for X clients. Sourced after ../lib.sh, whose X server it runs in.
#
# A Wayland client is never told where its windows are, so windows are found by their own pixels:
# screen_probe looks for a patch of a page's rendering (tools/screenshots) on the X screen.
# Usage: weston_start; weston_launch PROGRAM SOUNDS {xwayland|native}; weston_find PAGE ...

# The output: wide and high enough for every page; the X screen holds it with the window's frame.
# The desktop's colour is the one in weston.ini below.
weston_width=1024 weston_height=560 weston_background="#1e3246"

# The patch that tells each page, in its rendering's pixels: a piece of a picture, drawn one image
# pixel to a screen pixel (love5 has only its question mark).
declare -A weston_patches=(
  [Form1]="20 20 100 60" [frm_AboutBox]="20 20 100 60" [love1]="20 260 40 90" [About_Midi]="20 320 100 60"
  [love3]="20 220 100 60" [love4]="40 250 100 60" [love5]="585 16 40 40" [Love6]="30 160 100 60"
  # the drag sources (weston_render_sources), clear of the pointer, left at their centre by a move
  [drag_source]="0 0 60 40" [gtk_drag_source]="0 0 60 40"
)

weston_stop() {
  [ -n "${weston_pid:-}" ] || return 0
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  weston_pid=""
}

# Starts weston on the test's X server with XWayland, and renders every page for weston_find.
# Sets weston_x and weston_y (the output's corner on the X screen), weston_window (its X window) and
# weston_display (XWayland's); weston's pointer is then where the X pointer is.
# Usage: weston_start NAME SCREENSHOTS_TOOL SCREEN_PROBE (NAME names the test in what it leaves behind)
weston_start() {
  weston_name=$1 weston_probe=$3
  QT_QPA_PLATFORM=offscreen "$2" "$e2e_dir/pages" 2>/dev/null || fail "cannot render the pages"
  weston_pointer_start before
  weston_runtime="$e2e_dir/wayland-runtime"
  mkdir -m 700 "$weston_runtime"
  cat >"$e2e_dir/weston.ini" <<'INI'
[core]
xwayland=true
idle-time=0
[shell]
panel-position=none
background-color=0xff1e3246
[input-method]
path=
INI
  XDG_RUNTIME_DIR="$weston_runtime" weston --backend=x11-backend.so --use-pixman --width="$weston_width" \
    --height="$weston_height" --socket=wayland-test --config="$e2e_dir/weston.ini" \
    --log="$e2e_dir/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  trap weston_cleanup EXIT
  local window="" display=""
  for _ in $(seq 100); do
    # (the log comes into being as weston starts)
    window=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$e2e_dir/weston.log" 2>/dev/null || true)
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$e2e_dir/weston.log" 2>/dev/null || true)
    [ -n "$window" ] && [ -n "$display" ] && [ -S "$weston_runtime/wayland-test" ] && break
    sleep 0.1
  done
  [ -n "$window" ] && [ -n "$display" ] || fail "weston did not start: $(cat "$e2e_dir/weston.log")"
  weston_display=$display
  # its window on the X screen, once the window manager has mapped it
  local mapped=""
  for _ in $(seq 100); do
    [[ "$(xwininfo -id "$window" 2>/dev/null)" == *IsViewable* ]] && mapped=yes && break
    sleep 0.1
  done
  [ -n "$mapped" ] || fail "weston's window did not come up"
  weston_window=$window
  weston_pointer_start mapped
  weston_settled
  weston_align_pointer
}

# Waits until weston's window has stood still for a second (a window manager may place it anew
# after mapping it), and sets weston_x and weston_y from where it stands.
weston_settled() {
  local now last="" still=0
  for _ in $(seq 100); do
    now=$(e2e_geometry "$weston_window")
    if [ "$now" = "$last" ]; then ((++still < 10)) || break; else still=0; fi
    last=$now
    sleep 0.1
  done
  ((still >= 10)) || fail "weston's window did not come to rest: last at $now"
  read -r weston_x weston_y _ _ <<<"$now"
}

# weston's seat does not follow the X pointer to where it is: weston's X11 back end moves it by
# the X pointer's motions from where the pointer entered its window, and where the pointer was
# already inside as the window came up or moved, the two stay apart for the whole run. So the X
# pointer leaves weston's window and comes back, and then weston's own pointer, drawn on the empty
# desktop, must be where the X pointer is, before any test aims at anything.
weston_align_pointer() {
  local left top width height x y drawn dx dy
  [ "${VZ_E2E_WESTON_POINTER:-}" != unaligned ] || return 0  # the test of this alignment, without it
  read -r left top width height < <(e2e_geometry "$(e2e_top_level "$weston_window")")
  # out: a corner of the screen that weston's window and its frame leave free
  for x in $((screen_width - 1)) 0; do
    for y in $((screen_height - 1)) 0; do
      ((x < left || x >= left + width || y < top || y >= top + height)) && break 2
    done
  done
  ((x < left || x >= left + width || y < top || y >= top + height)) ||
    fail "weston's window covers the whole screen: no way to take the X pointer out of it"
  xdotool mousemove "$x" "$y"
  x=$((weston_x + weston_width / 2)) y=$((weston_y + weston_height / 2))
  xdotool mousemove "$x" "$y"
  for _ in $(seq 50); do
    xdotool mousemove_relative 1 0  # weston paints on motion
    xdotool mousemove_relative -- -1 0
    if drawn=$("$weston_probe" drawn "$weston_x" "$weston_y" "$weston_width" "$weston_height" "$weston_background"); then
      read -r dx dy _ _ <<<"$drawn"
      dx=$((x - dx)) dy=$((y - dy))
      # the pointer's hot spot lies a few pixels into its picture
      ((dx >= 0 && dx <= 8 && dy >= 0 && dy <= 8)) && return 0
    fi
    sleep 0.1
  done
  "$weston_probe" grab "$PWD/$weston_name-pointer.png" 2>/dev/null || true
  fail "weston's pointer could not be brought to the X pointer: the X pointer is at $x $y, weston draws" \
    "${drawn:+its pointer at $drawn (x y width height)}${drawn:-nothing on its desktop}; see $PWD/$weston_name-pointer.png"
}

# Where the X pointer is as weston comes up: wherever the machine leaves it, or, for the test of
# weston_align_pointer, one of the places that a machine may leave it (VZ_E2E_POINTER_START):
# inside weston's output, outside its window, on its frame, or inside it with the window placed
# anew by the window manager after it came up. Called before weston starts and once it is mapped.
weston_pointer_start() {
  local when=$1 left top
  case ${VZ_E2E_POINTER_START:-}:$when in
    inside:before | late:before) xdotool mousemove $((screen_width / 2)) $((screen_height / 2)) ;;
    outside:before) xdotool mousemove $((screen_width - 1)) $((screen_height - 1)) ;;
    frame:mapped)
      read -r left top _ _ < <(e2e_geometry "$(e2e_top_level "$weston_window")")
      read -r _ weston_y _ _ < <(e2e_geometry "$weston_window")
      ((top < weston_y)) || fail "weston's window has no frame above it to put the pointer on"
      xdotool mousemove $((left + 300)) $(((top + weston_y) / 2)) ;;
    late:mapped) sleep 0.5 && xdotool windowmove "$weston_window" 40 60 ;;
    :* | *:before | *:mapped) ;;
    *) fail "VZ_E2E_POINTER_START=$VZ_E2E_POINTER_START: expected inside, outside, frame or late" ;;
  esac
}

# The program first, then weston, then lib.sh's X server.
weston_cleanup() {
  [ -z "${program_pid:-}" ] || e2e_kill
  weston_stop
  e2e_stop
}

# Starts the program in the Wayland session as a desktop's launcher does, with both displays; with
# "native" it asks for Wayland (QT_QPA_PLATFORM=wayland), else the platform is the program's choice.
# Where lib.sh gives the program no session bus of the run's own, it gets none at all. A sanitized
# build records whole stacks natively, for the leaks of Qt's Wayland plug-in that lsan.supp names.
weston_launch() {
  local program=$1 sounds=$2 mode=$3 platform="" sanitizer=${ASAN_OPTIONS:-}
  if [ "$mode" = native ]; then
    platform=wayland
    sanitizer="${sanitizer:+$sanitizer:}fast_unwind_on_malloc=0"
  fi
  QT_QPA_PLATFORM=$platform DISPLAY="$weston_display" WAYLAND_DISPLAY=wayland-test XDG_SESSION_TYPE=wayland \
    XDG_RUNTIME_DIR="$weston_runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_dir/no-bus" \
    ASAN_OPTIONS=$sanitizer e2e_launch "$program" "$sounds"
}

# Starts weston and the program in it natively, on the puzzle's page, for a test that drags pictures
# in from other Wayland clients (drag_source and the GTK one, rendered for weston_find).
# Usage: weston_puzzle_for_drops NAME PROGRAM SOUNDS SCREENSHOTS_TOOL SCREEN_PROBE DRAG_SOURCE
weston_puzzle_for_drops() {
  local title
  e2e_display
  weston_start "$1" "$4" "$5"
  weston_render_sources "$6"
  weston_launch "$2" "$3" native
  title=$(weston_find Form1)
  # shellcheck disable=SC2086  # x and y
  weston_click $title Form1.turn_page
  weston_expect_page love1
}

# Prints where a page's client area lies on the X screen, "x y", waiting up to 20 s for it to show;
# with "x y" as second argument, for it to show there. weston paints an X client's new window only
# once something wakes it, so the pointer stirs meanwhile.
weston_find() {
  local page=$1 expected=${2:-} patch corner="" deadline=$((SECONDS + 20))
  patch=${weston_patches[$page]}
  while ((SECONDS < deadline)); do
    # shellcheck disable=SC2086  # the patch is four numbers
    if corner=$("$weston_probe" find "$e2e_dir/pages/$page.png" $patch 2>/dev/null); then
      [ -n "$expected" ] && [ "$corner" != "$expected" ] || { echo "$corner"; return 0; }
    fi
    xdotool mousemove_relative 1 1 || true
    xdotool mousemove_relative -- -1 -1 || true
    sleep 0.2
  done
  # the screen as it was, kept beside the test's other output
  "$weston_probe" grab "$PWD/$weston_name-screen.png" 2>/dev/null || true
  fail "$page is not on the screen${expected:+ at $expected}${corner:+ (it is at $corner)};" \
    "see $PWD/$weston_name-screen.png"
}

# Waits for a page that fills the output (a maximized one, with no title bar) at the output's corner.
weston_expect_page() { weston_find "$1" "$weston_x $weston_y" >/dev/null; }

# Prints the screen point at the centre of a control of a page whose corner is at X Y.
weston_centre() {
  local left top width height
  read -r left top width height <<<"${e2e_places[$3]}"
  echo $(($1 + left + width / 2)) $(($2 + top + height / 2))
}

weston_click() {
  local x y
  read -r x y < <(weston_centre "$@")
  xdotool mousemove "$x" "$y" click 1
}

# Presses the left button at X Y, with a key held if one is given, moves in steps to X2 Y2 and lets
# go: a drag, or with Super weston's own move of a window.
weston_press_and_move() {
  local x=$1 y=$2 to_x=$3 to_y=$4 key=${5:-} step steps=8
  xdotool mousemove "$x" "$y"
  [ -z "$key" ] || xdotool keydown "$key"
  xdotool mousedown 1
  for step in $(seq "$steps"); do
    xdotool mousemove $((x + (to_x - x) * step / steps)) $((y + (to_y - y) * step / steps))
  done
  xdotool mouseup 1
  [ -z "$key" ] || xdotool keyup "$key"
}

# Drags one control onto another of a page whose corner is at X Y.
weston_drag() {
  local from to
  from=$(weston_centre "$1" "$2" "$3")
  to=$(weston_centre "$1" "$2" "$4")
  # shellcheck disable=SC2086  # two numbers each
  weston_press_and_move $from $to
}

# Moves a window with weston's own binding (Super and the left button) from a point in it by DX DY.
weston_move() { weston_press_and_move "$1" "$2" $(($1 + $3)) $(($2 + $4)) Super_L; }

# Renders the windows of the drag sources for weston_find: drag_source's, and the GTK source's
# (../gtk_drag_source.py).
# Usage: weston_render_sources DRAG_SOURCE
weston_render_sources() {
  QT_QPA_PLATFORM=offscreen "$1" --render "$e2e_dir/pages/drag_source.png" 2>/dev/null ||
    fail "cannot render the drag source"
  "$(dirname "${BASH_SOURCE[0]}")/../gtk_drag_source.py" --render "$e2e_dir/pages/gtk_drag_source.png" ||
    fail "cannot render the GTK drag source"
}

# Starts a drag source (e2e_start_drag_source) as a Wayland client of the session, Qt's or GTK's,
# and moves its window, found by the patch of its rendering named PAGE, from wherever weston puts
# it to the bare right-hand part of the puzzle page, its corner at 820 360 of the output. Sets
# weston_source_x and weston_source_y to a point inside it where a drag starts.
# Usage: weston_drag_source PAGE PROGRAM OUT ARGUMENT...
weston_drag_source() {
  local page=$1 corner x y
  shift
  QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR="$weston_runtime" \
    e2e_start_drag_source "$@"
  xdotool mousemove $((weston_x + weston_width - 5)) $((weston_y + weston_height - 5))  # out of its way
  corner=$(weston_find "$page")
  read -r x y <<<"$corner"
  weston_move $((x + 80)) $((y + 60)) $((weston_x + 820 - x)) $((weston_y + 360 - y))
  weston_find "$page" "$((weston_x + 820)) $((weston_y + 360))" >/dev/null
  weston_source_x=$((weston_x + 900)) weston_source_y=$((weston_y + 420))
}
