#!/usr/bin/env bash
# The window on a high-density screen (scale factor 2): twice the size in pixels, and every
# picture drawn from its double-resolution file, so the captions painted into the pictures
# are as sharp as the program's own texts. The screenshot stays among the test artifacts.
# usage: e2e_hidpi.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

export E2E_SCALE=2 XVFB_SCREEN=1600x1800x24
e2e_start_ostrik
SHOT=$(e2e_screenshot e2e_hidpi)

read -r width height < <(e2e_window_size)
[[ "$width $height" == "1320 1600" ]] || e2e_fail "the window is $width x $height pixels at scale 2"

# The darkest ink of each picture's double-resolution file lands on the same screen pixel.
expect_picture "header" FONDO@2x 600 40 280 100 0 0
expect_picture "footer" FONDO@2x 500 1530 600 60 0 0
expect_picture "logo" Principal_60@2x 10 10 80 80 40 14
expect_picture "note table" FondoTAB01@2x 20 60 260 50 44 286
expect_picture "compressor page" FondoTABComp@2x 10 50 120 50 264 918

expect_ink "Redonda_MS_" 374 420 200 40 1 36 181
expect_ink "Version_TXT" 1164 1544 116 40 203 203 203

e2e_quit
e2e_log "passed"
