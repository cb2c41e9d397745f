# shellcheck shell=bash disable=SC2034 # SHOT and E2E_WHY are read by lib.sh
# Sourced after lib.sh and main_window.sh by the tooltip tests: the tooltips on the screen,
# the labels under the pointer and the checks of both.

# Qt hides a tooltip 10 s after it showed it, and on a busy machine every program the test
# starts may take a second: what is checked of one tip, from the moment it is seen, takes few
# of them. One xdotool lists the windows shown with their places, and one screenshot holds
# both the label and its tip.

# Whether a window is a tooltip, by its X window id: asked once per window.
declare -A TOOLTIP_WINDOW=()

# shown_tips: sets TIPS to "ID X Y WIDTH HEIGHT", one line for every tooltip window on the
# screen. False when the screen could not be read: xdotool gives up when a window goes away
# while it looks at it.
shown_tips()
{
    local listing id
    listing=$(timeout 10 xdotool search --onlyvisible --maxdepth 1 --name '' \
        getwindowgeometry --shell %@ 2>/dev/null) || return 1
    TIPS=""
    while read -r id x y w h; do
        [[ $id == "$ROOT_WINDOW" || $id == "$E2E_WID" ]] && continue
        if [[ -z ${TOOLTIP_WINDOW[$id]:-} ]]; then
            local type
            type=$(timeout 5 xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
            TOOLTIP_WINDOW[$id]=no
            [[ $type == *TOOLTIP* ]] && TOOLTIP_WINDOW[$id]=yes
        fi
        [[ ${TOOLTIP_WINDOW[$id]} == yes ]] && TIPS+="$id $x $y $w $h"$'\n'
    done < <(awk -F= '$1 == "WINDOW" { id = $2 } $1 == "X" { x = $2 } $1 == "Y" { y = $2 }
        $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { print id, x, y, w, $2 }' <<<"$listing")
    TIPS=${TIPS%$'\n'}
}

# move_to X Y: moves the pointer to (X, Y) in the main window and sets POINTER to that place
# on the screen, "X Y".
move_to()
{
    xdo mousemove --window "$E2E_WID" --sync "$1" "$2"
    POINTER="$((WIN_X + $1)) $((WIN_Y + $2))"
}

# one_tip_below X Y: true when the one tooltip window shown stands at (X, Y); sets TIPS to
# what is shown.
one_tip_below()
{
    shown_tips || return 1
    [[ $(wc -l <<<"$TIPS") == 1 && $TIPS == *" $1 $2 "* ]]
}

# no_tip: true when no tooltip window is shown.
no_tip()
{
    shown_tips && [[ -z $TIPS ]]
}

# expect_tip NAME: waits (10 s at most) for the one tooltip window, 20 pixels below the pointer,
# and sets TIP to "ID X Y WIDTH HEIGHT".
expect_tip()
{
    local x y
    read -r x y <<<"$POINTER"
    e2e_wait_for 10 "$1: no tooltip at $x,$((y + 20))" one_tip_below "$x" $((y + 20))
    TIP=$TIPS
}

# expect_no_tip NAME: waits (10 s at most) until no tooltip window is shown.
expect_no_tip()
{
    e2e_wait_for 10 "$1: the tooltip stayed after the pointer left" no_tip
}

# shoot_label_and_tip PLACE FILE: saves one screenshot of the value label at PLACE (a name of
# main_window.sh, 100 x 20 pixels around that middle) and of the tooltip TIP, the smallest
# part of the screen that holds both, as FILE; sets LABEL_AT and TIP_AT to where the label's
# box and the tip stand in it ("X Y" and "WIDTH x HEIGHT + X + Y").
shoot_label_and_tip()
{
    local x y tx ty tw th left top right bottom
    read -r x y <<<"${PLACE[$1]}"
    read -r _ tx ty tw th <<<"$TIP"
    x=$((WIN_X + x - 50)) y=$((WIN_Y + y - 10))
    left=$((x < tx ? x : tx)) top=$((y < ty ? y : ty))
    right=$((x + 100 > tx + tw ? x + 100 : tx + tw)) bottom=$((y + 20 > ty + th ? y + 20 : ty + th))
    LABEL_AT="$((x - left)) $((y - top))"
    TIP_AT="${tw}x$th+$((tx - left))+$((ty - top))"
    timeout 10 import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
        "$2" 2>/dev/null
}

# hovered_with_tip PLACE FILE: true when one screenshot (saved as FILE) shows the value label
# at PLACE in the hover colour and the tooltip TIP as the first one looked (dark text on a
# light ground, for the first); sets E2E_WHY to what was wrong otherwise.
hovered_with_tip()
{
    local at differ tw th
    shoot_label_and_tip "$1" "$2" || {
        E2E_WHY="no screenshot"
        return 1
    }
    read -r -a at <<<"$LABEL_AT"
    SHOT=$2
    (($(ink_distance "${at[@]}" 100 20 0 153 0) <= 60)) || {
        E2E_WHY="not in the hover colour"
        return 1
    }
    if [[ -z ${FIRST_TIP:-} ]]; then
        FIRST_TIP=$E2E_ARTIFACTS/$E2E_NAME-first-tip.png
        convert "$2" -crop "$TIP_AT" +repage "$FIRST_TIP"
        # Dark text on the tooltip's light ground.
        (($(convert "$FIRST_TIP" -colorspace gray -format '%[fx:int(100 * mean)]' info:) >= 60)) || {
            FIRST_TIP=""
            E2E_WHY="the tooltip's ground is not light"
            return 1
        }
        read -r tw th <<<"${TIP_AT//[x+]/ }"
        SHOT=$FIRST_TIP expect_ink "the tooltip's text" 0 0 "$tw" "$th" 0 0 0
        return 0
    fi
    differ=$(compare -metric AE "$FIRST_TIP" "$2[$TIP_AT]" null: 2>&1) || true
    [[ $differ == 0 ]] || E2E_WHY="the tooltip differs from the first in $differ pixels"
    [[ $differ == 0 ]]
}

# expect_hovered_with_tip PLACE SHOT-NAME: waits (10 s at most) until the label at PLACE shows
# its hover colour and the tooltip TIP looks as the first one did, in one screenshot saved as
# SHOT-NAME.png among the test artifacts.
expect_hovered_with_tip()
{
    e2e_wait_for 10 "$1: no screenshot of it hovered, with its tooltip" hovered_with_tip "$1" \
        "$E2E_ARTIFACTS/$E2E_NAME-$2.png"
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
    [[ ${2:-} == stays ]] && expect_tip_stays "$1" "$EPOCHREALTIME"
    TIPS_SEEN=$((TIPS_SEEN + 1))
    expect_hovered_with_tip "$1" "$TIPS_SEEN-$1"
    e2e_log "$1 shows the tooltip 20 pixels below the pointer${2:+, and it $2}"
}

# tooltip_start: starts ostrik, calculates at 120 BPM and notes where the screen's root and the
# main window are.
tooltip_start()
{
    TIPS_SEEN=0
    e2e_start_ostrik
    ROOT_WINDOW=$(($(timeout 10 xwininfo -root | awk '/Window id:/ { print $4; exit }')))
    read -r WIN_X WIN_Y _ <<<"$(e2e_geometry "$E2E_WID")"
    e2e_type "120"
    e2e_click "${CALCULATE[@]}"
}

# tooltip_reverb_page: shows the reverb page and has the program own the clipboard, with
# COPIED on it, so that it can be asked for it.
tooltip_reverb_page()
{
    show_tab Reverb
    COPIED=7992.18
    click_control VeryLongReverb_1
    e2e_wait_clipboard "$COPIED"
}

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
