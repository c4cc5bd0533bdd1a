#!/usr/bin/env bash
# The Debian package, in three steps that share one folder:
#   package.sh build CPACK BUILD_DIR FOLDER   makes the package from the build, as `cpack -G DEB` does
#   package.sh lint FOLDER                    lintian finds no error and no warning in it
#   package.sh install FOLDER PROGRAM_SOURCE  installs it with dpkg, starts the program as its desktop
#                                             entry does (Exec in Path), in a private X server: the
#                                             title window comes up, Exit Program opens the sound in
#                                             the installed folder (played by the installed sound
#                                             plugin) and ends the program with status
#                                             0; then purges the package and finds nothing left.
# Installing needs root and a machine without the package (CI is both); elsewhere that step is
# skipped, with exit status 77.
source "$(dirname "$0")/../e2e/lib.sh"
step=$1
id=org.example.vozarovoza

build() {
  local cpack=$1 build=$2 folder=$3
  rm -rf "$folder"
  mkdir -p "$folder"
  "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$folder" >"$folder/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$folder/cpack.log")"
  [ -f "$folder/vozarovoza_1.0_amd64.deb" ] || fail "no package in $folder: $(ls "$folder")"
}

lint() {
  local report
  command -v lintian >/dev/null || fail "lintian is missing (package lintian)"
  report=$(lintian --fail-on error,warning "$1/vozarovoza_1.0_amd64.deb" 2>&1) || fail "lintian: $report"
}

# dpkg waits for no one: while another installer holds the package database, try again.
dpkg_when_free() {
  local output
  for _ in $(seq 600); do
    output=$(dpkg "$@" 2>&1) && return 0
    [[ $output == *"lock"* ]] || { echo "$output" >&2; return 1; }
    sleep 1
  done
  fail "the package database stayed locked"
}

# The launcher's way: in the entry's Path, the entry's Exec, under strace for the files it opens.
# The program gets no session bus and no sound server: none that it could start may outlive it and
# keep the tracer waiting.
launch_from_entry() {
  local entry=$1 exec path
  exec=$(sed -n 's/^Exec=//p' "$entry")
  path=$(sed -n 's/^Path=//p' "$entry")
  [ "$exec" = /usr/games/vozarovoza ] || fail "the entry starts '$exec'"
  [ "$path" = /usr/share/vozarovoza/sounds ] || fail "the entry starts the program in '$path'"
  (unset QT_QPA_PLATFORM
   cd "$path" && DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_dir/no-bus" \
    exec strace -f --seccomp-bpf -e trace=openat -o "$e2e_dir/opens.log" "$exec") >"$e2e_dir/program.log" 2>&1 &
  program_pid=$!
}

install() {
  local deb=$1/vozarovoza_1.0_amd64.deb files
  [ "$(id -u)" = 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
  if dpkg-query -W -f='${Status}' vozarovoza 2>/dev/null | grep -q installed; then
    echo "SKIP: vozarovoza is installed on this machine already; the test leaves it alone"
    exit 77
  fi
  e2e_display
  trap 'e2e_stop; dpkg_when_free --purge vozarovoza >/dev/null || true' EXIT
  dpkg_when_free --install "$deb" >"$e2e_dir/dpkg.log" || fail "dpkg could not install the package"
  files=$(dpkg-query -L vozarovoza)

  launch_from_entry "/usr/share/applications/$id.desktop"
  local form
  form=$(e2e_title_form)
  xdotool key Return  # Exit Program has the focus
  e2e_message_box "$form" >/dev/null
  grep >/dev/null -E '"/usr/share/vozarovoza/sounds/think\.wav", O_RDONLY[^)]*\) = [0-9]+$' "$e2e_dir/opens.log" ||
    fail "think.wav was not opened from the installed folder: $(grep think "$e2e_dir/opens.log")"
  grep >/dev/null -E '"/usr/lib/games/vozarovoza/vozarovoza-sound\.so", O_RDONLY[^)]*\) = [0-9]+$' "$e2e_dir/opens.log" ||
    fail "the sound plugin was not loaded from the installed folder: $(grep sound\.so "$e2e_dir/opens.log")"
  xdotool key Return
  e2e_expect_exit 0

  dpkg_when_free --purge vozarovoza >"$e2e_dir/dpkg.log" || fail "dpkg could not remove the package"
  local left=()
  while read -r file; do
    # of the folders, only the package's own must go; the others are shared
    if [ -d "$file" ]; then
      if [[ $file == */vozarovoza ]]; then left+=("$file"); fi
    elif [ -e "$file" ]; then
      left+=("$file")
    fi
  done <<<"$files"
  ((${#left[@]} == 0)) || fail "left behind after the purge: ${left[*]}"
}

case $step in
  build) build "$2" "$3" "$4" ;;
  lint) lint "$2" ;;
  install) install "$2" ;;
  *) fail "no step '$step'" ;;
esac
echo PASS
