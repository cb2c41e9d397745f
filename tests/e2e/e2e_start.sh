#!/usr/bin/env bash
# Ostrik starts on an X server, maps one fixed 660 x 800 window titled "Ostrik" that shows a
# painted picture, and its "Quit" button ends the program with exit status 0.
# usage: e2e_start.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_ostrik

size=$(e2e_window_size)
[[ $size == "660 800" ]] || e2e_fail "the window's client area is \"$size\", expected \"660 800\""

# Fixed size: the window asks for a minimum and a maximum size of 660 x 800.
hints=$(timeout 10 xprop -id "$E2E_WID" WM_NORMAL_HINTS)
grep -q 'minimum size: 660 by 800' <<<"$hints" || e2e_fail "no minimum size 660 x 800: $hints"
grep -q 'maximum size: 660 by 800' <<<"$hints" || e2e_fail "no maximum size 660 x 800: $hints"

# The screenshot is also the picture of the program shown in the README.
shot=$(e2e_screenshot e2e_start)
read -r width height colours < <(identify -format '%w %h %k\n' "$shot")
[[ "$width $height" == "660 800" ]] || e2e_fail "the screenshot is $width x $height"
((colours > 16)) || e2e_fail "the window shows only $colours colours: nothing painted"
e2e_log "screenshot $shot ($colours colours)"

e2e_quit
e2e_log "passed"
