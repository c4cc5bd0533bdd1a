#!/usr/bin/env bash
# The whole program played with keys alone, as a blind user plays it, with Debian's own screen
# reader: what is checked is what Orca speaks. The title page and the About dialog with its banner;
# the sequence puzzle solved, with a put-back and a check of progress on the way; the solution
# page; every riddle and its answer; Exit Program. Then a program already running is found by an
# Orca that starts after it. A third argument plays it in another language (de), everything heard
# in that language (screen_reader/words_<language>.tsv).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_reader/orca.sh"
program=$1 sounds=$2 e2e_language=${3:-}

# The lines of the play's English in the run's language, one a line.
in_language() {
  local line
  while IFS= read -r line; do
    orca_words "$line"
    printf '%s\n' "$orca_heard"
  done
}

e2e_display
e2e_case="keys alone"
orca_start
orca_mark=$(wc -l <"$orca_speech")
e2e_launch "$program" "$sounds"
orca_expect_soon "Exit Program push button"
orca_quiet
arrival=$(in_language <<<"Vozarovoza: the title page frame.
In this little program I have gathered a
Exit Program push button.")
[ "$(orca_said | head -n 3 | cut -c1-40)" = "$arrival" ] || fail "the title page said on arrival:$(orca_said | sed 's/^/\n  /')"

# The About dialog: a dialog with its words, and the banner with what it reads.
orca_keys Tab Tab
hear Tab "About This Program push button"
hear Return "About the author dialog Click on my Picture for more information. Mindtwine. Go figure?!" \
  "OK push button"
hear Tab "Click on my Picture for more information. Author's banner push button" \
  "Arvid Lindqvale, 27 Lantern Row, Brightmoor"
hear Return "alert Vozarovoza" "Hello there, and thank you for trying out this program!" "OK push button"
hear Return "About the author dialog" "Author's banner push button" "Arvid Lindqvale"
hear Escape "Vozarovoza: the title page frame" "In this little program" "About This Program push button"

# The sequence puzzle, by keys: every pick-up, put-down and put-back heard.
orca_keys Tab
hear Tab "Next Page --> push button"
hear Return "Sequence puzzle frame" "Logical Sequencer Teaser. I made up this little teaser" \
  "click on the question mark to check your progress. A row of nine places" "Exit Program push button"
# The page as a screen reader finds it over AT-SPI: in reading order, every node named by what it
# is (here the start of it), and every label giving its text line by line: its first line starts
# its text.
expected_tree="frame | Sequence puzzle
  label | Logical Sequencer Teaser.
  push button | Question mark: check your progress
  label | I made up this little teaser all by myself.
  label | If X = 0 and Y = 10, fill in the blanks
  image | Strip of the sequence puzzle
  image | Box 1: empty
  image | Box 2: empty
  image | Box 3: empty
  image | Box 4: empty
  image | Box 5: empty
  image | Box 6: empty
  image | Symbol 1
  image | Symbol 2
  image | Symbol 3
  image | Symbol 4
  image | Symbol 5
  image | Symbol 6
  push button | <--  Back
  push button | Exit Program
  push button | Next Page -->
  status bar | Status"
mapfile -t tree < <(/usr/bin/python3 "$orca_dir/tree.py" Vozarovoza)
mapfile -t expected <<<"$expected_tree"
for i in "${!expected[@]}"; do
  orca_words "${expected[i]#* | }"
  expected[i]="${expected[i]%% | *} | $orca_heard"
done
for i in "${!expected[@]}"; do
  want=${expected[i]} got=${tree[i]:-}
  rest=${got#* | } line=""
  name=${rest%% | *}
  [[ $rest == *" | "* ]] && line=${rest#* | }
  [[ ${got%% | *} == "${want%% | *}" && $name == "${want#* | }"* ]] &&
    [[ ${want%% | *} != *label || ( -n $line && $name == "$line"* ) ]] ||
    fail "the puzzle page's tree differs at node $i, '$want':$(printf '\n  %s' "${tree[@]}")"
done
((${#tree[@]} == ${#expected[@]})) || fail "the puzzle page's tree:$(printf '\n  %s' "${tree[@]}")"

orca_keys Tab Tab Tab
hear Tab "Symbol 1 image" "The bar stands upright: X at the top, Y at the bottom."
hear space "Symbol 1 picked up"
hear Escape "Symbol 1 put back"
hear space "Symbol 1 picked up"
hear Up "Box 1: empty image" "put down the symbol you picked up"
hear Right "Box 2: empty image" "put down the symbol you picked up"
hear Return "Box 2: symbol 1"
# Orca's command that reads the status bar (Orca+Enter on the keypad, twice) repeats the last step.
hear "Insert+KP_Enter Insert+KP_Enter" "Status statusbar" "Box 2: symbol 1"
hear Down "Symbol 2 image" "X at the upper right"
hear space "Symbol 2 picked up"
hear Up "Box 2: symbol 1 image" "X at the top, Y at the bottom."
hear Right "Box 3: empty image" "put down the symbol you picked up"
hear space "Box 3: symbol 2"
# A drop that changes nothing says so; a box picked up carries its symbol, and a box gone past
# is read with what it holds now.
hear space "Box 3 picked up"
hear space "Box 3: still symbol 2"
orca_keys Down space Up Right Right
hear Right "Box 6: empty image" "put down the symbol you picked up"
hear space "Box 6: symbol 3"
orca_keys Down space Up Left Left Left Left
hear Left "Box 1: empty image" "put down the symbol you picked up"
hear space "Box 1: symbol 6"
orca_keys Down Right Right Right Return Up
hear Left "Box 4: empty image" "put down the symbol you picked up"
hear space "Box 4: symbol 5"
# Five boxes right: a check of progress, a message box read out, and back to the page.
orca_keys Tab Tab Tab Tab Tab Tab
hear Tab "Question mark: check your progress push button"
hear space "alert Vozarovoza" "It should be simple now...." "OK push button"
hear Return "Sequence puzzle frame" "Question mark: check your progress push button"
hear shift+Tab "Symbol 4 image" "X at the lower right, Y at the upper left."
hear space "Symbol 4 picked up"
hear Up "Box 4: symbol 5 image" "X at the right, Y at the left"
hear Right "Box 5: empty image" "put down the symbol you picked up"
hear space "Box 5: symbol 4"
orca_keys Tab Tab Tab Tab Tab
hear Tab "Question mark: check your progress push button"
hear space "Solved! The sequence puzzle explained frame" "The logical sequence is 6, 1, 2, 5, 4, 3." \
  "(See the figures below.) Nine places in a row" "I wanna to go Back -> push button"
hear Tab "The solved row image" "Place 2, symbol 6: X raised to the upper left."
hear Tab "I wanna to go Back -> push button"
hear Return "Sequence puzzle frame" "Logical Sequencer Teaser." "Question mark: check your progress push button"

# Every riddle page read on arrival, and its answer.
orca_keys Tab
hear Tab "Next Page --> push button"
hear Return "Five hats frame" "Five Hats Brain Teaser. This is a very old teaser" \
  "Take a look at the picture below. Three men stand in a line" "First, Man number 1 is asked" \
  "(Click on the question mark for the answer.)" "Exit Program push button"
orca_keys Tab Tab Tab
hear Tab "Question mark: show the answer push button"
hear Return "Five hats: the answer frame" "When he was asked for the first time" "<--Back push button"
hear Return "Five hats frame" "Question mark: show the answer push button"
orca_keys Tab
hear Tab "Next Page --> push button"
hear Return "The chicken, the fox and the grain frame" "as told by my friend Marbelline. A farmer is taking" \
  "Under a deep blue sky" "Next Page --> push button"
orca_keys Tab Tab Tab
hear Tab "Question mark: show the answer push button"
hear Return "The chicken, the fox and the grain: the answer frame" "First the farmer takes the chicken across" \
  "<--Back push button"
hear Return "The chicken, the fox and the grain frame" "Next Page --> push button"
hear Return "Two easy ones frame" "Here are two easy ones. Stop and think! A clever explorer" \
  "A wine merchant dies" "<--Back push button"
orca_keys Tab Tab
hear Tab "Question mark: show the answer push button"
hear Return "Two easy ones: the answers frame" "He says: 'I will be shot.'" "Yes, it can." "<--Back push button"
hear Return "Two easy ones frame" "<--Back push button"
orca_keys Tab
hear Tab "Next Page -> push button"
hear Return "Castle and moat frame" "You want to reach a castle" "A plan seen from above" "<- Back push button"
orca_keys Tab Tab
hear Tab "Question mark: show the answer push button"
hear Return "Castle and moat: the answer frame" \
  "Lettered across the top: Simply lay one of the planks diagonally across the edge" \
  "the first plank lies diagonally across the outer corner of the moat" "<-Back push button"
hear Return "Castle and moat frame" "Question mark: show the answer push button"
orca_keys Tab
hear Tab "Exit push button"
hear Return "alert Vozarovoza" "If you make people think, they will hate you" "OK push button"
# The key is let go only once the program has ended. Qt's bridge to the accessibility bus keeps a
# copy of each key event until the screen reader has answered for it, and never frees one still
# waiting when the program ends: a release that came in during the program's last moments showed
# up as a leak in the sanitized build whenever a busy Orca was slow to answer.
xdotool keydown Return
e2e_expect_exit 0
xdotool keyup Return

# Qt joins the accessibility bus only as a program starts (see app/Startup.cpp). A screen reader
# started later finds the program all the same; not so where NO_AT_BRIDGE=1 keeps it off the bus.
for case in "with NO_AT_BRIDGE=1" plainly; do
  e2e_case="Orca started after the program, the program started $case"
  e2e_stop
  e2e_helper_pids=()
  e2e_display
  if [ "$case" = plainly ]; then unset NO_AT_BRIDGE; else export NO_AT_BRIDGE=1; fi
  e2e_launch "$program" "$sounds"
  title_form=$(e2e_title_form)
  unset NO_AT_BRIDGE
  orca_start
  orca_mark=$(wc -l <"$orca_speech")
  xdotool key Tab
  if [ "$case" = plainly ]; then
    orca_expect_soon "Next Page --> push button"
  else
    sleep 2
    orca_words "push button"
    ! orca_said | grep -qF "$orca_heard" || fail "Orca found the program:$(orca_said | sed 's/^/\n  /')"
  fi
  e2e_kill
done
echo "PASS"
