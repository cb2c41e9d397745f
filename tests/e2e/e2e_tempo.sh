#!/usr/bin/env bash
# The main road as a person takes it: a tempo typed and confirmed with "Calculate" or Return,
# the three note families chosen with their picture buttons, value labels on the note pages,
# the compressor page and the reverb page clicked, and the clipboard read back each time.
# Also the tempo field's three-character limit and the message for a tempo out of range.
# usage: e2e_tempo.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

e2e_start_ostrik

# The field has the keyboard focus from the start.
e2e_type "120"
e2e_click "${CALCULATE[@]}"

expect_copy Negra_MS_ "500"
expect_copy SemiCor_MS_ "125"
expect_copy Extra2_MS_ "3.91"
expect_copy Ataque1 "7.82"
expect_copy Release4 "171.88"
expect_copy Hold1 "3.91"
show_tab Reverb
expect_copy VeryLongReverb_1 "7992.18"
expect_copy Sala_Reverb_1 "54.68"
expect_copy PreDelay_VerySlow "250"
expect_copy Rarly_DLY_1 "3.91"

# The dotted family: its page, and every section refilled from it.
e2e_click "${BTNDOTTED[@]}"
expect_copy Negra_MS_D "750"
expect_copy Sala_Reverb_1 "102.03"
expect_copy PreDelay_Half "93.75"
show_tab Compressor
expect_copy Release4 "257.82"
expect_copy Hold1 "11.72"
expect_copy Hold2 "5.86"

e2e_click "${BTNTRIPLET[@]}"
expect_copy Redonda_MS_T "666.67"
expect_copy Ataque1 "2.61"
show_tab Reverb
expect_copy VeryLongReverb_1 "2664.07"

# Return in the field presses "Calculate", which shows the straight page again.
e2e_click "${TEMPO_FIELD[@]}"
e2e_key ctrl+a
e2e_type "97"
e2e_key Return
expect_copy Negra_MS_ "618.56"
expect_copy VeryLongReverb_1 "9887.29"

# The field takes three characters, typed or pasted, however often more are tried.
e2e_click "${TEMPO_FIELD[@]}"
e2e_key ctrl+a
e2e_type "12345"
expect_field "123"
for paste in 1 2; do
    e2e_set_clipboard "$(printf '7%.0s' {1..5000})"
    e2e_key ctrl+a ctrl+v
    expect_field "123"
    e2e_log "long paste $paste refused"
done

# A tempo out of range: a message, then the 120 BPM table with "120" in the field.
e2e_key ctrl+a
e2e_type "29"
e2e_key Return
close_message
expect_field "120"
expect_copy Negra_MS_ "500"

e2e_quit
e2e_log "passed"
