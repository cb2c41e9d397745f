#!/usr/bin/env bash
# The frequency and harmonics pages as a person uses them: presses on note, octave and
# numbering boxes change what the pages show. The frequency is read back through the
# clipboard by a click on it. The harmonics are compared as they are drawn: a selection
# changes them, going back to the start selection draws them as at the start, and the
# pointer over the note name turns the first harmonic green until it leaves.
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

# crop NAME X Y W H: saves a region of a fresh screenshot as NAME.png and prints its path.
crop()
{
    local shot file=$E2E_WORK/$1.png
    shot=$(e2e_screenshot "e2e_panels-$1")
    convert "$shot" -crop "$4x$5+$2+$3" +repage "$file"
    echo "$file"
}

# differing A B: how many pixels of two pictures of one size differ.
differing()
{
    compare -metric AE "$1" "$2" null: 2>&1 || true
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
# The four harmonics the main window shows over the panel, and the note name.
HARMONICS=(388 547 192 56)
NOTE_NAME=(434 645)
FIRST=(388 547 69 20)

e2e_click "${HARMONICS_TAB[@]}"
start=$(crop start "${HARMONICS[@]}")

press 207 247 # octave 5
octave5=$(crop octave5 "${HARMONICS[@]}")
(($(differing "$start" "$octave5") > 0)) || e2e_fail "octave 5 left the harmonics as they were"
press 117 268 # numbering 2
halved=$(crop halved "${HARMONICS[@]}")
(($(differing "$octave5" "$halved") > 0)) || e2e_fail "numbering 2 left the harmonics as they were"
press 116 212 # note G sharp
gsharp=$(crop gsharp "${HARMONICS[@]}")
(($(differing "$halved" "$gsharp") > 0)) || e2e_fail "note G sharp left the harmonics as they were"
e2e_log "octave, numbering and note each change the harmonics"

press 46 100  # note A
press 207 113 # octave 0
press 117 249 # numbering 1
again=$(crop again "${HARMONICS[@]}")
(($(differing "$start" "$again") == 0)) || e2e_fail "back on A, octave 0, numbering 1 the harmonics differ from the start"
e2e_log "back on the start selection the harmonics are drawn as at the start"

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
