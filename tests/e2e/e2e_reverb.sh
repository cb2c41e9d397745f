#!/usr/bin/env bash
# The reverb page's six pre-delay modes, each chosen with its caption and with its box, the
# reverb rows read back through the clipboard: numbers where the mode has them, 0 from a
# "NO DATA!" row.
# usage: e2e_reverb.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

e2e_start_ostrik
e2e_type "120"
e2e_click "${CALCULATE[@]}"
show_tab Reverb

# choose_mode CONTROL NEGRA CORCHEA SALA1 SALA2: a press on CONTROL (a mode's box or caption),
# then the four rows that tell the modes apart, read back.
choose_mode()
{
    click_control "$1"
    e2e_log "chose $1"
    expect_copy Negra_Reverb_1 "$2"
    expect_copy Corchea_Reverb_1 "$3"
    expect_copy Sala_Reverb_1 "$4"
    expect_copy Sala_Reverb_2 "$5"
}

# The straight family at 120 BPM; each mode by its caption, then by its box after another
# mode, so that the box itself brings the rows back.
choose_mode PreDelay_Fast_I 484.37 234.37 46.87 109.37
choose_mode PreDelay_Fast_II 468.75 218.75 31.25 93.75
choose_mode PreDelay_Half_Label 437.5 187.5 62.5 187.5
choose_mode PreDelay_Slow_Label 375 125 0 125
choose_mode PreDelay_VeySlow_Label1 250 0 0 0
choose_mode PreDelay_VeryFast_Label 492.18 242.18 54.68 117.18
expect_copy VeryLongReverb_1 "7992.18"

choose_mode Check_VerySlow 250 0 0 0
choose_mode CheckVeryFast2 484.37 234.37 46.87 109.37
choose_mode CheckVeryFast3 468.75 218.75 31.25 93.75
choose_mode Check_Half 437.5 187.5 62.5 187.5
choose_mode Check_Slow 375 125 0 125
choose_mode CheckVeryFast 492.18 242.18 54.68 117.18

# The dotted family: its rooms get their 20 ms in the first column; in Half the second room
# is the dotted eighth note less the pre-delay; in Slow both rooms are halved eighth notes.
e2e_click "${BTNDOTTED[@]}"
choose_mode PreDelay_Fast_I 726.56 351.56 90.31 164.06
choose_mode Check_Half 656.25 281.25 93.75 281.25
choose_mode PreDelay_Slow_Label 562.5 187.5 93.75 187.5
expect_copy Cuadrada_Reverb_1 "5812.5"

e2e_quit
e2e_log "passed"
