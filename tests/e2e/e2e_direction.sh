#!/usr/bin/env bash
# Qt's -reverse option and a right-to-left language change nothing of the window: the tab bar
# still starts from the left, so its pages are found where they are laid out, and the header
# and the value labels stand and read as they do in any other run.
# usage: e2e_direction.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

e2e_start_xvfb
e2e_launch_ostrik LC_ALL=ar_EG.UTF-8 LANG=he_IL.UTF-8 LANGUAGE=he -- -reverse

SHOT=$(e2e_screenshot e2e_direction)
expect_picture "logo" Principal_60 5 5 40 40 20 7
expect_ink "tempo frame" 448 30 1 20 29 130 175

e2e_type "120"
e2e_click "${CALCULATE[@]}"
expect_copy Negra_MS_ "500"
expect_copy Ataque1 "7.82"
show_tab Reverb
expect_copy Negra_Reverb_1 "492.18"
expect_copy Sala_Reverb_1 "54.68"
show_tab Compressor
expect_copy Release4 "171.88"

e2e_quit
e2e_log "passed"
