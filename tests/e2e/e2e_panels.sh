#!/usr/bin/env bash
# The frequency and harmonics pages as a person uses them: presses on note, octave and
# numbering boxes change what the pages show. The frequency and the four harmonics are read
# back through the clipboard by a click on each. The harmonics are also compared as they are
# drawn: going back to the start selection draws them as at the start, and the pointer over
# the note name turns the first harmonic green until it leaves.
# usage: e2e_panels.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# Both panels stand at 31, 451 in the window; the tabs of their pages above them.
PANEL_X=31
PANEL_Y=451
FREQUENCIES_TAB=(230 440)
HARMONICS_TAB=(322 440)

# press LEFT TOP: a click in the middle of the panel's 16 x 17 box at LEFT, TOP.
press()
{
    e2e_click $((PANEL_X + $1 + 8)) $((PANEL_Y + $2 + 8))
}

# frequency_is TEXT: a click on the frequency (412, 257, 117 x 20) copies TEXT.
frequency_is()
{
    printf '' | timeout 5 xclip -selection clipboard
    e2e_click $((PANEL_X + 412 + 100)) $((PANEL_Y + 257 + 10))
    e2e_wait_clipboard "$1"
    e2e_log "the frequency reads $1"
}

# harmonics_are H1 H2 H3 H4: clicks on the four harmonic labels of the main window copy them.
harmonics_are()
{
    local at=("388 547" "388 583" "511 547" "511 583") i x y
    for i in 0 1 2 3; do
        read -r x y <<<"${at[$i]}"
        printf '' | timeout 5 xclip -selection clipboard
        e2e_click $((x + 40)) $((y + 10))
        e2e_wait_clipboard "${@:$((i + 1)):1}"
    done
    e2e_log "the harmonics read $*"
}

# crop NAME X Y W H: saves a region of a fresh screenshot as NAME.png and prints its path.
crop()
{
    local shot file=$E2E_WORK/$1.png
    shot=$(e2e_screenshot "e2e_panels-$1")
    convert "$shot" -crop "$4x$5+$2+$3" +repage "$file"
    echo "$file"
}

# ink_near FILE R G B: the distance of the pixel of FILE closest to the colour.
ink_near()
{
    convert "$1" -depth 8 txt:- | awk -v r="$2" -v g="$3" -v b="$4" -F'[ ,:()]+' '
        NR > 1 { d = ($3-r)^2 + ($4-g)^2 + ($5-b)^2; if (min == "" || d < min) min = d }
        END { print int(sqrt(min)) }'
}

e2e_start_ostrik

# ---------------------------------------------------------------- frequencies
e2e_click "${FREQUENCIES_TAB[@]}"
frequency_is 55
press 351 190 # octave 3
frequency_is 440
press 269 271 # numbering 2
frequency_is 220
press 471 100 # octave 4
frequency_is 440
press 82 158 # note C
frequency_is 261.63
press 82 129 # note B
press 471 210 # octave 8
press 269 252 # numbering 1
frequency_is 15804.27
press 172 122 # note A sharp
press 351 110 # octave 0
frequency_is 58.28

# ------------------------------------------------------------------ harmonics
# The note name, and the first harmonic that it highlights.
NOTE_NAME=(434 645)
FIRST=(388 547 69 20)

e2e_click "${HARMONICS_TAB[@]}"
harmonics_are 55 110 164.82 220

press 207 247 # octave 5
harmonics_are 1760 3520 5274.05 7040
press 117 268 # numbering 2
harmonics_are 880 1760 2637.03 3520
press 116 212 # note G sharp
harmonics_are 830.62 1661.23 2489.02 3322.45

press 46 100  # note A
press 207 113 # octave 0
press 117 249 # numbering 1
harmonics_are 55 110 164.82 220

# The pointer over the note name turns the first harmonic green, away from it orange again.
xdo mousemove --window "$E2E_WID" --sync "${NOTE_NAME[@]}"
green=$(ink_near "$(crop hovered "${FIRST[@]}")" 0 153 0)
((green <= 60)) || e2e_fail "over the note name the first harmonic is not green (closest $green)"
xdo mousemove --window "$E2E_WID" --sync 300 300
orange=$(ink_near "$(crop left "${FIRST[@]}")" 255 146 0)
((orange <= 60)) || e2e_fail "away from the note name the first harmonic is not orange (closest $orange)"
e2e_log "the note name highlights the first harmonic while the pointer is over it"

e2e_quit
e2e_log "passed"
