# Debian's own screen reader, Orca, in an end-to-end test: on the run's session bus and on the
# accessibility bus that this bus starts for it, with the run's home, and with no speech server:
# what it speaks goes into a file instead (speaking_orca.py), one utterance a line. Source after
# lib.sh, once e2e_display has run.

orca_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
orca_speech=""  # the file Orca speaks into
orca_mark=0     # how many of its lines came before the step under test
declare -A orca_heard_as=()  # in a run in another language: what Orca says for each English text

# In a run in another language (e2e_language, set before e2e_display), the play's English texts
# are heard as words_<language>.tsv says: the English, a tab, the same words in that language.
orca_language() {
  local english translated table="$orca_dir/words_$1.tsv"
  [ -f "$table" ] || fail "no words for the screen reader in '$1' ($table)"
  while IFS=$'\t' read -r english translated; do
    [[ -z $english || $english == '#'* ]] || orca_heard_as[$english]=$translated
  done <"$table"
}

# Puts a text of the play, as Orca says it in the run's language, into $orca_heard.
orca_words() {
  if [ -z "$1" ] || ((${#orca_heard_as[@]} == 0)); then
    orca_heard=$1
  elif [[ -v orca_heard_as[$1] ]]; then
    orca_heard=${orca_heard_as[$1]}
  else
    fail "words_$e2e_language.tsv does not say how '$1' is heard"
  fi
}

# Starts Orca and waits until it says that it is on.
orca_start() {
  [ -z "${e2e_language:-}" ] || ((${#orca_heard_as[@]})) || orca_language "$e2e_language"
  orca_speech="$e2e_dir/speech" orca_mark=0
  : >"$orca_speech"
  # Debian's Python, whose modules Orca is made of, whatever else is first on the path. The speech
  # client would start a speech server that outlives the run.
  (cd "$e2e_dir" && SPEECHD_CMD=/bin/false exec /usr/bin/python3 "$orca_dir/speaking_orca.py" "$orca_speech") \
    >"$e2e_dir/orca.log" 2>&1 &
  e2e_helper_pids+=($!)
  disown
  orca_expect_soon "Screen reader on" 30
}

# What Orca has said since the mark, one utterance a line.
orca_said() {
  tail -n "+$((orca_mark + 1))" "$orca_speech" | cut -d' ' -f2-
}

# Waits until Orca has said something with the text in it since the mark.
orca_expect_soon() {
  orca_words "$1"
  orca_wait_for "$orca_heard" "${2:-10}"
}

# The same for a text in the run's language as it stands.
orca_wait_for() {
  local text=$1 tenths=$((${2:-10} * 10))
  for _ in $(seq "$tenths"); do
    grep -qF -- "$text" < <(orca_said) && return 0
    sleep 0.1
  done
  fail "Orca did not say '$text'; it said:$(orca_said | sed 's/^/\n  /')$(sed 's/^/\n  orca: /' "$e2e_dir/orca.log" | tail -5)"
}

# Waits until Orca has been quiet for half a second.
orca_quiet() {
  local lines last=-1 still=0
  for _ in $(seq 100); do
    lines=$(wc -l <"$orca_speech")
    if [ "$lines" = "$last" ]; then still=$((still + 1)); else still=0 last=$lines; fi
    [ "$still" -ge 5 ] && return 0
    sleep 0.1
  done
}

# Presses keys (xdotool's names), each once Orca has had its say about the one before.
orca_keys() {
  for key; do
    orca_mark=$(wc -l <"$orca_speech")
    xdotool key "$key"
    orca_expect_soon "" 2  # the key's echo
    orca_quiet
  done
}

# Checks what Orca says after a key (or keys, pressed as xdotool does: "Insert+KP_Enter Tab"):
# every text given, in this order, each within one utterance, and the last one in its last
# utterance, the one that a person hears to the end.
#   hear Return "Five hats frame" "A box holds five hats" "Exit Program push button"
hear() {
  local key=$1 line index=0
  shift
  local expected=() said text
  for text; do
    orca_words "$text"
    expected+=("$orca_heard")
  done
  orca_mark=$(wc -l <"$orca_speech")
  # shellcheck disable=SC2086  # one key a word
  xdotool key --delay 80 $key
  orca_wait_for "${expected[-1]}"
  orca_quiet
  mapfile -t said < <(orca_said)
  for line in "${said[@]}"; do
    while ((index < ${#expected[@]})) && [[ $line == *"${expected[index]}"* ]]; do index=$((index + 1)); done
  done
  ((index == ${#expected[@]})) && [[ ${said[-1]} == *"${expected[-1]}"* ]] && return 0
  fail "after $key Orca was to say, in this order: $(printf "'%s' " "${expected[@]}")(the last one last); it said:$(printf '\n  %s' "${said[@]}")"
}
