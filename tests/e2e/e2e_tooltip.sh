#!/usr/bin/env bash
# The tooltip as the pointer slides straight from label to label down a column of value labels
# on the reverb page and up again: every label shows "Click to copy!" 20 pixels below the
# pointer and its hover colour however soon after leaving the one before, and the tip stays
# while the pointer does. The tip stands where the next value of a column is, and takes no
# input: a quick move down onto that value gets its colour, its own tip and its click.
# (e2e_tooltip_gaps: through the gaps, and off the column and the logo.)
# usage: e2e_tooltip.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"
# shellcheck source-path=SCRIPTDIR source=tooltips.sh
source "$(dirname "$0")/tooltips.sh"

tooltip_start

# A quick move down from the 1/64 note (31.25 ms at 120 BPM) to the 1/128 note below lands
# where the tooltip of the first stands. The 1/128 note shows its colour and its own tip
# with no further move, and a click there copies it.
read -r x y <<<"${PLACE[SemiFusa]}"
move_to "$x" "$y"
over_label SemiFusa
read -r x y <<<"${PLACE[Garra]}"
read -r _ tip_x tip_y tip_w tip_h <<<"$TIP"
((WIN_X + x >= tip_x && WIN_X + x < tip_x + tip_w && WIN_Y + y >= tip_y && WIN_Y + y < tip_y + tip_h)) ||
    e2e_fail "the 1/128 note is not under the tooltip of the 1/64 note: $TIP"
move_to "$x" "$y"
over_label Garra
e2e_set_clipboard none
xdo click --delay 0 1
e2e_wait_clipboard 15.63
e2e_log "the 1/128 note, under the tooltip of the 1/64 note, shows its own and copies 15.63"

tooltip_reverb_page

# Down the column and up again, straight from label to label (the labels are 20 high, 32
# apart). Down, the pointer comes onto the next label where the tooltip of the one before
# stands.
LAST_Y=0
slide straight Redonda_Reverb_1 Blanca_Reverb_1 Negra_Reverb_1 Corchea_Reverb_1
slide straight Negra_Reverb_1 Blanca_Reverb_1 Redonda_Reverb_1

e2e_quit
e2e_log "passed"
