#!/usr/bin/env bash
# Runs a test as on a machine of its own: a fresh, empty home and XDG folders, removed afterwards,
# none of the caller's desktop session (display, buses, toolkit settings), and English in the C
# locale. A user's fonts, settings or language, or what an earlier run left behind, change nothing.
# Usage: own_session.sh COMMAND [ARGUMENT...]
set -uo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/vozarovoza-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
for name in $(compgen -e); do
  case $name in
    DISPLAY | XAUTHORITY | DBUS_* | WAYLAND_* | XDG_* | QT_* | QML_* | GTK_* | GDK_* | GIO_* | GSETTINGS_* | \
      GNOME_* | KDE_* | PULSE_* | AT_SPI_* | NO_AT_BRIDGE | DESKTOP_SESSION | SESSION_MANAGER | XMODIFIERS | \
      LANG | LANGUAGE | LC_*) unset "$name" ;;
  esac
done
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8
# The test's own settings, given as NAME=VALUE arguments before the command.
while [[ ${1:-} == *=* && ${1%%=*} =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]]; do
  export "$1"
  shift
done
"$@"
