#!/usr/bin/env bash
# A message box stands centred over the window it belongs to, wherever that window stands on
# a large screen, is kept on the screen where that window reaches past its edge, and is
# transient for that window. No window manager runs: where the program asks a window to be
# is where it is.
# usage: e2e_message_boxes.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

export XVFB_SCREEN=2800x2000x24
e2e_start_ostrik

# move_main_window X Y: moves the main window's top left to X, Y and waits until it is there.
move_main_window()
{
    xdo windowmove --sync "$E2E_WID" "$1" "$2"
    at_place()
    {
        [[ $(e2e_geometry "$E2E_WID") == "$1 $2 660 800" ]]
    }
    e2e_wait_for 10 "the main window did not move to $1, $2" at_place "$1" "$2"
}

# The main window at the top left of the screen: the box stands over its middle, far from the
# screen's.
move_main_window 0 0
box=$(out_of_range_box)
read -r bx by bw bh < <(e2e_geometry "$box")
e2e_screenshot e2e_message_boxes-top-left root >/dev/null
((bx + bw / 2 - 330 <= 1 && bx + bw / 2 - 330 >= -1)) ||
    e2e_fail "the box stands at $bx, $by ($bw x $bh), not centred over the main window at 0, 0"
((by + bh / 2 - 400 <= 1 && by + bh / 2 - 400 >= -1)) ||
    e2e_fail "the box stands at $bx, $by ($bw x $bh), not centred over the main window at 0, 0"
expect_transient_for_main "$box"
close_message
e2e_wait_gone "$box"
e2e_log "the box stood over the main window at the top left and was transient for it"

# The main window reaching past the bottom right corner: the box stands over as much of it as
# the screen allows.
move_main_window 2400 1700
box=$(out_of_range_box)
read -r bx by bw bh < <(e2e_geometry "$box")
((bx + bw == 2800 && by + bh == 2000)) ||
    e2e_fail "the box stands at $bx, $by ($bw x $bh): not in the screen's bottom right corner"
close_message
e2e_wait_gone "$box"
e2e_log "the box was kept on the screen"

move_main_window 630 600
e2e_quit
e2e_log "passed"
