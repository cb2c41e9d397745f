#!/usr/bin/env bash
# The tooltip as the pointer slides over a column of value labels on the reverb page, from
# label to label and through the gaps between them, and onto the logo: every label shows
# "Click to copy!" 20 pixels below the pointer and its hover colour however soon after
# leaving the one before, the tip stays while the pointer does (after each kind of crossing),
# and leaving the column or the logo takes it away. The tip stands where the next value of a
# column is, and takes no input: a quick move down onto that value gets its colour, its own
# tip and its click.
# usage: e2e_tooltip.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

# shown_tips: prints "ID X Y WIDTH HEIGHT" for every tooltip window on the screen. A window
# that goes away while it is looked at is left out.
shown_tips()
{
    local id info
    for id in $(timeout 10 xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        timeout 5 xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP || continue
        info=$(timeout 5 xwininfo -id "$id" 2>/dev/null) || continue
        grep -q IsViewable <<<"$info" || continue
        awk -v id="$id" '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
            /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print id, x, y, w, h }' <<<"$info"
    done
}

# pointer: prints the pointer's place on the screen as "X Y".
pointer()
{
    local X Y
    eval "$(xdo getmouselocation --shell | grep -E '^[XY]=')"
    echo "$X $Y"
}

# move_to X Y: moves the pointer to (X, Y) in the main window.
move_to()
{
    xdo mousemove --window "$E2E_WID" --sync "$1" "$2"
}

# one_tip_below X Y: true when the one tooltip window shown stands at (X, Y); sets TIPS to
# what is shown.
one_tip_below()
{
    TIPS=$(shown_tips)
    [[ $(wc -l <<<"$TIPS") == 1 && $TIPS == *" $1 $2 "* ]]
}

# no_tip: true when no tooltip window is shown.
no_tip()
{
    [[ -z $(shown_tips) ]]
}

# expect_tip NAME: waits (10 s at most) for the one tooltip window, 20 pixels below the pointer,
# and sets TIP to "ID X Y WIDTH HEIGHT".
expect_tip()
{
    local x y
    read -r x y < <(pointer)
    e2e_wait_for 10 "$1: no tooltip at $x,$((y + 20))" one_tip_below "$x" $((y + 20))
    TIP=$TIPS
}

# expect_no_tip NAME: waits (10 s at most) until no tooltip window is shown.
expect_no_tip()
{
    e2e_wait_for 10 "$1: the tooltip stayed after the pointer left" no_tip
}

# hovered PLACE: true when the screen shows the value label at PLACE (a name of main_window.sh,
# 100 x 20 pixels around that middle) in the hover colour.
hovered()
{
    local x y
    read -r x y <<<"${PLACE[$1]}"
    SHOT=$E2E_WORK/hovered.png
    timeout 10 import -window "$E2E_WID" -crop "100x20+$((x - 50))+$((y - 10))" +repage "$SHOT" \
        2>/dev/null || return 1
    (($(ink_distance 0 0 100 20 0 153 0) <= 60))
}

# expect_hovered PLACE: waits (10 s at most) until the label at PLACE shows its hover colour.
expect_hovered()
{
    e2e_wait_for 10 "$1: not in the hover colour" hovered "$1"
}

# tip_picture NAME: saves the tooltip window TIP as NAME.png among the test artifacts and
# prints the file's path.
tip_picture()
{
    local file=$E2E_ARTIFACTS/$E2E_NAME-$1.png
    timeout 20 import -window "${TIP%% *}" "$file" || e2e_fail "$1: no picture of the tooltip"
    echo "$file"
}

# expect_tip_stays NAME SEEN: the tooltip TIP, seen at SEEN (an $EPOCHREALTIME), is still
# shown after every timer of a few hundred milliseconds that the pointer's last crossing set
# off in the program has run out. No event comes of a timer that did nothing, so the check
# gives such a timer its time, counted from when the tip was seen: the program answers a
# request for the clipboard, which it owns, only from its event loop, and by the time the
# request comes, half a second after the tip was seen, such a timer is due and runs first;
# whatever it did is on the screen before the answer.
expect_tip_stays()
{
    sleep "$(awk -v seen="$2" -v now="$EPOCHREALTIME" \
        'BEGIN { left = seen + 0.5 - now; print (left > 0 ? left : 0) }')"
    [[ $(e2e_clipboard) == "$COPIED" ]] || e2e_fail "$1: the program did not answer for the clipboard"
    timeout 5 xwininfo -id "${TIP%% *}" 2>/dev/null | grep -q IsViewable ||
        e2e_fail "$1: the tooltip went away with the pointer still there"
}

# over_label NAME [stays]: the pointer, just moved onto the label NAME, has brought the tooltip,
# which looks as the first one did; with "stays", it also stays.
over_label()
{
    expect_tip "$1"
    local seen=$EPOCHREALTIME
    expect_hovered "$1"
    local shot
    TIPS_SEEN=$((TIPS_SEEN + 1))
    shot=$(tip_picture "$TIPS_SEEN-$1")
    if [[ -z ${FIRST_TIP:-} ]]; then
        FIRST_TIP=$shot
        # Dark text on the tooltip's light ground.
        SHOT=$shot expect_ink "the tooltip's text" 0 0 "$(identify -format %w "$shot")" \
            "$(identify -format %h "$shot")" 0 0 0
    else
        local differ
        differ=$(compare -metric AE "$FIRST_TIP" "$shot" null: 2>&1) || true
        [[ $differ == 0 ]] || e2e_fail "$1: the tooltip differs from the first in $differ pixels"
    fi
    if [[ ${2:-} == stays ]]; then
        expect_tip_stays "$1" "$seen"
        e2e_log "$1 shows the tooltip 20 pixels below the pointer, and it stays"
    else
        e2e_log "$1 shows the tooltip 20 pixels below the pointer"
    fi
}

TIPS_SEEN=0
e2e_start_ostrik
e2e_type "120"
e2e_click "${CALCULATE[@]}"

# A quick move down from the 1/64 note (31.25 ms at 120 BPM) to the 1/128 note below lands
# where the tooltip of the first stands. The 1/128 note shows its colour and its own tip
# with no further move, and a click there copies it.
read -r x y <<<"${PLACE[SemiFusa]}"
move_to "$x" "$y"
expect_tip "the 1/64 note"
expect_hovered SemiFusa
read -r x y <<<"${PLACE[Garra]}"
read -r win_x win_y _ <<<"$(e2e_geometry "$E2E_WID")"
read -r _ tip_x tip_y tip_w tip_h <<<"$TIP"
((win_x + x >= tip_x && win_x + x < tip_x + tip_w && win_y + y >= tip_y && win_y + y < tip_y + tip_h)) ||
    e2e_fail "the 1/128 note is not under the tooltip of the 1/64 note: $TIP"
move_to "$x" "$y"
expect_tip "the 1/128 note"
expect_hovered Garra
e2e_set_clipboard none
xdo click --delay 0 1
e2e_wait_clipboard 15.63
e2e_log "the 1/128 note, under the tooltip of the 1/64 note, shows its own and copies 15.63"

show_tab Reverb

# The program owns the clipboard from here on, so that it can be asked for it.
COPIED=7992.18
click_control VeryLongReverb_1
e2e_wait_clipboard "$COPIED"

# slide WAY NAME...: moves the pointer onto each label of the column in turn, from the middle
# of one label to the middle of the next; with WAY "gaps", through the middle of the gap
# between the two, without stopping there. Every crossing of a slide is of one kind: the tip
# must stay after the last.
slide()
{
    local way=$1 name x y
    shift
    for name in "$@"; do
        read -r x y <<<"${PLACE[$name]}"
        if [[ $way == gaps ]]; then
            move_to "$x" $(((LAST_Y + y) / 2))
        fi
        move_to "$x" "$y"
        LAST_Y=$y
        if [[ $name == "${*: -1}" ]]; then
            over_label "$name" stays
        else
            over_label "$name"
        fi
    done
}

# Down the column and up again, straight from label to label, and then through the gaps
# (the labels are 20 high, 32 apart). Down, the pointer comes onto the next label where the
# tooltip of the one before stands.
LAST_Y=0
slide straight Redonda_Reverb_1 Blanca_Reverb_1 Negra_Reverb_1 Corchea_Reverb_1
slide straight Negra_Reverb_1 Blanca_Reverb_1 Redonda_Reverb_1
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
