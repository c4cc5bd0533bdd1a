#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree: exactly the program (where games go),
# its sound plugin, its desktop entry and AppStream metadata, its two icons, its four sounds, its
# manual page in English and in each language of the program, its copyright and changelog; an entry
# that validates and starts the installed program in the installed sounds folder; metadata that
# validates and names that entry; both of them in every language; icons of the sizes of TitleIcon;
# the very sound files of the source; the manual page that man finds for each language. (The manual
# pages' roff is lintian's to check: tests/install/package.sh.)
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
languages=(cs de es fr)
expected=(games/vozarovoza lib/games/vozarovoza/vozarovoza-sound.so
          share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/16x16/apps/vozarovoza.png share/icons/hicolor/32x32/apps/vozarovoza.png
          share/man/man6/vozarovoza.6.gz share/doc/vozarovoza/copyright share/doc/vozarovoza/changelog.gz)
for sound in "${sounds[@]}"; do expected+=("share/vozarovoza/sounds/$sound"); done
for language in "${languages[@]}"; do expected+=("share/man/$language/man6/vozarovoza.6.gz"); done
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

for language in "${languages[@]}"; do
  for key in Name Comment Keywords; do
    [ -n "$(value "$key\[$language\]")" ] || fail "the entry has no $key[$language]"
  done
done

# What software centres read: valid to the last remark, under the entry's name, for its program.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (package appstream)"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "the metadata does not validate: $report"
[[ $report != *"E: "* && $report != *"W: "* && $report != *"I: "* ]] || fail "the metadata draws remarks: $report"
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
[ "$(tag id)" = "$id" ] || fail "the metadata's id is $(tag id)"
[ "$(tag launchable)" = "$id.desktop" ] || fail "the metadata launches $(tag launchable)"
[ "$(tag binary)" = "$(basename "$(value Exec)")" ] || fail "the metadata names the program $(tag binary)"
# Every language has the name, the summary and each paragraph and item of the description.
for element in name summary p li; do
  english=$(grep -c "<$element>" "$metainfo")
  for language in "${languages[@]}"; do
    translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo")
    [ "$translated" = "$english" ] || fail "$english <$element> in English, $translated in $language"
  done
done

# The manual page that man finds, as the session's language asks: each language's own, installed as it
# is written; the first of several that has one; English for a language that has none, and by default.
command -v man >/dev/null || fail "man is missing (package man-db)"
found_by() { env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$@" MANPATH="$prefix/share/man" man -w 6 vozarovoza 2>&1; }
man_page() { echo "$prefix/share/man/${1:+$1/}man6/vozarovoza.6.gz"; }
for language in "${languages[@]}"; do
  cmp -s "$source/packaging/vozarovoza.$language.6" <(gzip -dc "$(man_page "$language")") ||
    fail "the $language manual page differs from packaging/vozarovoza.$language.6"
  [ "$(found_by LANGUAGE="$language")" = "$(man_page "$language")" ] ||
    fail "LANGUAGE=$language: man finds $(found_by LANGUAGE="$language")"
done
cmp -s "$source/packaging/vozarovoza.6" <(gzip -dc "$(man_page)") || fail "the manual page differs from the source"
for case in "LANGUAGE=it:cs:de cs" "LANGUAGE=it " "LANGUAGE= "; do
  read -r setting language <<<"$case"
  [ "$(found_by "$setting")" = "$(man_page "$language")" ] || fail "$setting: man finds $(found_by "$setting")"
done

# Started as the entry starts it, but with no display: the installed program loads and says so.
output=$(cd "$(value Path)" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$(value Exec)" 2>&1) && status=0 || status=$?
[ "$status" = 1 ] || fail "the installed program exited with $status: $output"
[[ "$output" == *"vozarovoza: no display"* ]] || fail "the installed program said: $output"
echo PASS
