#!/usr/bin/env bash
# The window as a person sees it: the header with the logo, the tempo field in its blue frame,
# the note table and the compressor page stand where they are laid out. Pixels of the
# screenshot are compared with the pictures the program ships and with the colours of the
# value labels, so a picture or a label that lands elsewhere fails the test.
# usage: e2e_layout.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_ostrik
SHOT=$(e2e_screenshot e2e_layout)

# Pictures: the window backdrop, the logo, the note table and the compressor page.
expect_picture "header" FONDO 300 20 140 50 0 0
expect_picture "footer" FONDO 250 765 300 30 0 0
expect_picture "logo" Principal_60 5 5 40 40 20 7
expect_picture "note table" FondoTAB01 10 30 130 25 22 143
expect_picture "compressor page" FondoTABComp 5 25 60 25 132 459

# The tempo field's frame and the value labels, in their laid-out colours.
expect_ink "tempo frame" 448 30 1 20 29 130 175
expect_ink "Redonda_MS_" 187 210 100 20 1 36 181
expect_ink "Ataque1" 208 521 100 20 1 37 191
expect_ink "Hold4" 423 729 100 20 1 36 181
expect_ink "Version_TXT" 582 772 58 20 203 203 203

e2e_quit
e2e_log "passed"
