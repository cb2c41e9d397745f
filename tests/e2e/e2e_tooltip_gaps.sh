#!/usr/bin/env bash
# The tooltip as the pointer slides over a column of value labels on the reverb page through
# the gaps between them, and onto the logo: every label shows "Click to copy!" 20 pixels below
# the pointer and its hover colour, the tip stays while the pointer does, and leaving the
# column or the logo takes it away. (e2e_tooltip: straight from label to label.)
# usage: e2e_tooltip_gaps.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"
# shellcheck source-path=SCRIPTDIR source=tooltips.sh
source "$(dirname "$0")/tooltips.sh"

tooltip_start
tooltip_reverb_page

# Onto the top of the column, then down it and up again through the middle of each gap (the
# labels are 20 high, 32 apart).
read -r x LAST_Y <<<"${PLACE[Redonda_Reverb_1]}"
move_to "$x" "$LAST_Y"
over_label Redonda_Reverb_1
slide gaps Blanca_Reverb_1 Negra_Reverb_1 Corchea_Reverb_1
slide gaps Negra_Reverb_1 Blanca_Reverb_1 Redonda_Reverb_1

# Off the column onto the page's empty ground.
move_to 330 640
expect_no_tip "off the column"

# Onto the logo, off it and straight back: its own tooltip shows again and stays.
for pass in 1 2; do
    move_to 57 $((40 + pass))
    expect_tip "the logo"
    expect_tip_stays "the logo, pass $pass" "$EPOCHREALTIME"
    [[ $(cut -d' ' -f4 <<<"$TIP") -lt $(identify -format %w "$FIRST_TIP") ]] ||
        e2e_fail "the logo's tooltip is not the shorter \"Go...!!\""
    move_to 5 $((5 + pass))
done
expect_no_tip "off the logo"
e2e_log "the logo shows its own tooltip each time the pointer comes onto it"

e2e_quit
e2e_log "passed"
