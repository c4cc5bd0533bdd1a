#!/usr/bin/env bash
# The program's folders are layers, each using only those beneath it: util/ (small utilities),
# ui/ (the widget layer, which knows no page), forms/ (the pages and their flow) and app/
# (start-up, the Qt services, the sound plugin). Fails on every #include that reaches up or across.
# Usage: layers.sh SOURCE_DIR
set -euo pipefail
root=$1
declare -A may_use=([util]="" [ui]="util" [forms]="util ui" [app]="util ui forms")
problems=()
for layer in util ui forms app; do
  while IFS=: read -r file line used; do
    folder=${used%%/*}
    [ "$folder" = "$layer" ] && continue
    [[ " ${may_use[$layer]} " == *" $folder "* ]] || problems+=("$file:$line includes $used")
  done < <(cd "$root" && grep -rn -o '^#include "\(util\|ui\|forms\|app\)/[^"]*"' "$layer" |
           sed 's/#include "\(.*\)"$/\1/')
done
((${#problems[@]} == 0)) || { printf 'FAIL: %s\n' "${problems[@]}" >&2; exit 1; }
echo PASS
