#!/usr/bin/env bash
# The reverb page's six pre-delay modes, each chosen with its caption and with its box, the
# reverb rows read back through the clipboard: the row that tells the modes apart, and 0 from
# a "NO DATA!" row. The values themselves are the core's tests' to hold.
# usage: e2e_reverb.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

e2e_start_ostrik
e2e_type "120"
e2e_click "${CALCULATE[@]}"
show_tab Reverb

# choose_mode CONTROL NEGRA: a press on CONTROL (a mode's box or caption), then the Negra row,
# which differs from mode to mode within a family, read back.
choose_mode()
{
    click_control "$1"
    e2e_log "chose $1"
    expect_copy Negra_Reverb_1 "$2"
}

# The straight family at 120 BPM; each mode by its caption, then by its box, each after
# another mode, so that the control itself brings its rows.
choose_mode PreDelay_Fast_I 484.37
choose_mode PreDelay_Fast_II 468.75
choose_mode PreDelay_Half_Label 437.5
choose_mode PreDelay_Slow_Label 375
expect_copy Sala_Reverb_1 0
choose_mode PreDelay_VeySlow_Label1 250
choose_mode PreDelay_VeryFast_Label 492.18

choose_mode Check_VerySlow 250
expect_copy Corchea_Reverb_1 0
choose_mode CheckVeryFast2 484.37
choose_mode CheckVeryFast3 468.75
choose_mode Check_Half 437.5
choose_mode Check_Slow 375
choose_mode CheckVeryFast 492.18

# The dotted family: the rows follow the family chosen.
e2e_click "${BTNDOTTED[@]}"
choose_mode PreDelay_Fast_I 726.56
choose_mode Check_Half 656.25
expect_copy Cuadrada_Reverb_1 "5906.25"

e2e_quit
e2e_log "passed"
