# shellcheck shell=bash
# Sourced after lib.sh by the end-to-end tests of the main window's calculators: where its
# controls stand (the middle of each, in window coordinates, written out from the layout),
# and the steps those tests take with them.

# Used by the scripts that source this file.
# shellcheck disable=SC2034
{
    TEMPO_FIELD=(545 44)
    CALCULATE=(598 86)
    BTNNORMAL=(194 154)
    BTNDOTTED=(335 154)
    BTNTRIPLET=(467 154)
}

declare -A TAB=([Compressor]="70 440" [Reverb]="150 440")

declare -A PLACE=(
    [Ataque1]="258 531" [Ataque2]="258 563" [Ataque3]="258 595" [Ataque4]="258 627"
    [Release1]="473 531" [Release2]="473 563" [Release3]="473 595" [Release4]="473 627"
    [Hold1]="258 707" [Hold2]="258 739" [Hold3]="473 707" [Hold4]="473 739"
    [VeryLongReverb_1]="487 508" [Cuadrada_Reverb_1]="487 540" [Redonda_Reverb_1]="193 508"
    [Blanca_Reverb_1]="193 540" [Negra_Reverb_1]="193 572" [Corchea_Reverb_1]="193 604"
    [Sala_Reverb_1]="487 604" [Sala_Reverb_2]="487 572"
    [PreDelayVeryFast]="74 690" [PreDelayFast1]="74 711" [PreDelayFast2]="74 734"
    [PreDelay_Half]="400 690" [PreDelay_Slow]="400 711" [PreDelay_VerySlow]="400 734"
    [CheckVeryFast]="140 689" [CheckVeryFast2]="140 711" [CheckVeryFast3]="140 734"
    [Check_Half]="349 689" [Check_Slow]="349 711" [Check_VerySlow]="349 732"
    [PreDelay_VeryFast_Label]="189 689" [PreDelay_Fast_I]="189 710" [PreDelay_Fast_II]="189 733"
    [PreDelay_Half_Label]="298 689" [PreDelay_Slow_Label]="298 711"
    [PreDelay_VeySlow_Label1]="298 733"
    [Rarly_DLY_1]="502 692" [Rarly_DLY_2]="502 712" [Rarly_DLY_3]="502 732"
    [Rarly_DLY_4]="581 692" [Rarly_DLY_5]="581 712" [Rarly_DLY_6]="581 732"
    # The note pages: the three families' labels of one note stand at the same place.
    [Redonda]="237 220" [Blanca]="237 252" [Negra]="237 284" [Corchea]="237 316"
    [SemiCor]="448 220" [Fusa]="448 251" [SemiFusa]="448 284" [Garra]="448 316"
    [Extra1]="237 363" [Extra2]="448 363"
    # The frequency panel's result, and the four harmonics over the harmonics panel.
    [FRECUENCIA_NOTA]="501 718"
    [Armonico1]="422 557" [Armonico2]="422 593" [Armonico3]="545 557" [Armonico4]="545 593"
)

# click_control NAME: a left click in the middle of a control (a note label by its name,
# as Negra_MS_D, on the page that shows). The pointer must not stand there already: a move
# to where it stands never ends.
click_control()
{
    local at=${PLACE[$1]:-${PLACE[${1%%_MS_*}]:-}}
    [[ -n $at ]] || e2e_fail "no place known for $1"
    # shellcheck disable=SC2086 # two numbers
    e2e_click $at
}

# show_tab CAPTION: selects a page of the lower tab panel.
show_tab()
{
    # shellcheck disable=SC2086
    e2e_click ${TAB[$1]}
}

# expect_copy NAME TEXT: a click on the value label NAME puts TEXT on the clipboard. A clipboard
# that holds TEXT already is emptied first, so that TEXT read back comes from this click.
expect_copy()
{
    [[ $(e2e_clipboard) != "$2" ]] || e2e_set_clipboard none
    click_control "$1"
    e2e_wait_clipboard "$2"
    e2e_log "$1 copies $2"
}

# expect_field TEXT: the tempo field, which has the keyboard focus, holds TEXT (copied out of
# it with the keyboard).
expect_field()
{
    e2e_set_clipboard none
    e2e_key ctrl+a ctrl+c
    e2e_wait_clipboard "$1"
    e2e_key End
    e2e_log "the tempo field holds \"$1\""
}

# out_of_range_box: confirms tempo 0 in the field (which has the keyboard focus) and prints
# the message box's window id once it shows.
out_of_range_box()
{
    e2e_key ctrl+a
    e2e_type "0"
    e2e_key Return
    e2e_wait_window Ostrik 10 "$E2E_WID"
}

# close_message: waits (10 s at most) for a message box over the window and closes it with
# Return.
close_message()
{
    local box
    box=$(e2e_wait_window Ostrik 10 "$E2E_WID")
    xdo windowfocus --sync "$box"
    xdo key --delay 20 Return
    e2e_log "message box $box closed"
}

# expect_transient_for_main WID: the window manager is told that the window belongs to the main
# window (WM_TRANSIENT_FOR).
expect_transient_for_main()
{
    local property
    property=$(timeout 10 xprop -id "$1" WM_TRANSIENT_FOR)
    [[ $property == *"window id # "* ]] || e2e_fail "window $1 is transient for no window: $property"
    (($(printf '%d' "${property##* }") == E2E_WID)) ||
        e2e_fail "window $1 is transient for ${property##* }, not for the main window $E2E_WID"
}
