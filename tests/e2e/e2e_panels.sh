#!/usr/bin/env bash
# The frequency and harmonics pages as a person uses them: presses on note, octave and
# numbering boxes change what the pages show. The frequency and the four harmonics are read
# back through the clipboard by a click on each. The harmonics are also compared as they are
# drawn: going back to the start selection draws them as at the start, and the pointer over
# the note name turns the first harmonic green until it leaves.
# usage: e2e_panels.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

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

# frequency_is TEXT: a click on the frequency copies TEXT.
frequency_is()
{
    expect_copy FRECUENCIA_NOTA "$1"
}

# harmonics_are H1 H2 H3 H4: clicks on the four harmonic labels of the main window copy them.
harmonics_are()
{
    local i
    for i in 1 2 3 4; do
        expect_copy "Armonico$i" "${!i}"
    done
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
SHOT=$(e2e_screenshot e2e_panels-hovered)
expect_ink "the first harmonic with the pointer over the note name" "${FIRST[@]}" 0 153 0
xdo mousemove --window "$E2E_WID" --sync 300 300
SHOT=$(e2e_screenshot e2e_panels-left)
expect_ink "the first harmonic with the pointer away" "${FIRST[@]}" 255 146 0
e2e_log "the note name highlights the first harmonic while the pointer is over it"

e2e_quit
e2e_log "passed"
