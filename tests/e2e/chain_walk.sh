#!/usr/bin/env bash
# The chain of pages walked with the mouse: forwards from the title form to the castle page, one
# page on screen, with the focus, after each step, then back again, each page coming back as the
# very window it was (hidden and shown again, not rebuilt), and the title form still ends the
# program at the end.
source "$(dirname "$0")/lib.sh"

pages=(Form1 love1 love3 love4 love5 Love6)
declare -A title=([Form1]=Vozarovoza [love1]=Vozarovoza [love3]="Heartgauge Questionnaire "
                  [love4]="Heartgauge Questionnaire " [love5]="Heartgauge Questionnaire " [Love6]="")
declare -A next=([Form1]=Form1.turn_page [love1]=love1.turn_page [love3]=love3.turn_page
                 [love4]=love4.turn_page [love5]=love5.Command1)
declare -A back=([love1]=love1.Command1 [love3]=love3.Command1 [love4]=love4.Command1
                 [love5]=love5.turn_page [Love6]=Love6.Command1)

e2e_start "$1" "$2"
declare -A window
window[Form1]=$(e2e_title_form)

for ((i = 1; i < ${#pages[@]}; i++)); do
  from=${pages[i - 1]} to=${pages[i]}
  window[$to]=$(e2e_open "${window[$from]}" "${next[$from]}")
  [ "$(e2e_title "${window[$to]}")" = "${title[$to]}" ] ||
    fail "$from's next page is titled '$(e2e_title "${window[$to]}")', expected $to's '${title[$to]}'"
done

for ((i = ${#pages[@]} - 1; i > 0; i--)); do
  from=${pages[i]} to=${pages[i - 1]}
  e2e_back "${window[$from]}" "${back[$from]}" "${window[$to]}"
done

e2e_click "${window[Form1]}" Form1.quits
e2e_message_box "${window[Form1]}" >/dev/null
xdotool key Return
e2e_expect_exit 0
echo "PASS"
