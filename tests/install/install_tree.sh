#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree: exactly the program (where games go),
# its sound plugin, its desktop entry and AppStream metadata, its two icons, its four sounds, its
# manual page, its copyright and changelog; an entry that validates and starts the installed program in the installed
# sounds folder; metadata that validates and names that entry; icons of the sizes of TitleIcon; the
# very sound files of the source. (The manual page is lintian's to check: tests/install/package.sh.)
# Usage: install_tree.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 source=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/usr"
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "install failed: $(cat "$scratch/install.log")"

id=org.example.vozarovoza
sounds=(think.wav donkey.wav bubbles.wav appl.wav)
expected=(games/vozarovoza lib/games/vozarovoza/vozarovoza-sound.so
          share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/16x16/apps/vozarovoza.png share/icons/hicolor/32x32/apps/vozarovoza.png
          share/man/man6/vozarovoza.6.gz share/doc/vozarovoza/copyright share/doc/vozarovoza/changelog.gz)
for sound in "${sounds[@]}"; do expected+=("share/vozarovoza/sounds/$sound"); done
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$actual" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "installed tree differs: $actual"

for sound in "${sounds[@]}"; do
  cmp -s "$source/resources/sounds/$sound" "$prefix/share/vozarovoza/sounds/$sound" || fail "$sound differs from the source"
done

# A PNG's width and height are the big-endian words at bytes 16 and 20; colour type 6 has alpha.
for size in 16 32; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/vozarovoza.png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width $height" = "$size $size" ] || fail "$png is ${width}x${height}"
  [ "$(od -An -tu1 -j25 -N1 "$png" | tr -d ' ')" = 6 ] || fail "$png has no transparency"
done

entry="$prefix/share/applications/$id.desktop"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (package desktop-file-utils)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "the entry does not validate: $report"
[ -z "$report" ] || fail "the entry draws remarks: $report"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Name)" = Vozarovoza ] || fail "Name=$(value Name)"
[ "$(value Icon)" = vozarovoza ] || fail "Icon=$(value Icon)"
[ "$(value Categories)" = "Game;LogicGame;" ] || fail "Categories=$(value Categories)"
[ "$(value Exec)" = "$prefix/games/vozarovoza" ] || fail "Exec=$(value Exec), expected the installed program"
[ "$(value Path)" = "$prefix/share/vozarovoza/sounds" ] || fail "Path=$(value Path), expected the installed sounds"

# What software centres read: valid to the last remark, under the entry's name, for its program.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (package appstream)"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "the metadata does not validate: $report"
[[ $report != *"E: "* && $report != *"W: "* && $report != *"I: "* ]] || fail "the metadata draws remarks: $report"
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
[ "$(tag id)" = "$id" ] || fail "the metadata's id is $(tag id)"
[ "$(tag launchable)" = "$id.desktop" ] || fail "the metadata launches $(tag launchable)"
[ "$(tag binary)" = "$(basename "$(value Exec)")" ] || fail "the metadata names the program $(tag binary)"

# Started as the entry starts it, but with no display: the installed program loads and says so.
output=$(cd "$(value Path)" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$(value Exec)" 2>&1) && status=0 || status=$?
[ "$status" = 1 ] || fail "the installed program exited with $status: $output"
[[ "$output" == *"vozarovoza: no display"* ]] || fail "the installed program said: $output"
echo PASS
