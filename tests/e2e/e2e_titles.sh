#!/usr/bin/env bash
# Every window carries its own title on the X server, in both properties that window managers
# read (_NET_WM_NAME and WM_NAME), with nothing appended: "Ostrik", "About Ostrik",
# "Youtube Tutorials", "Web Site" and "Donate". The web windows set their title before their
# page loads, so they are checked without a network.
# usage: e2e_titles.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# The engine's sandbox cannot run as root, which the test machines are.
export QTWEBENGINE_DISABLE_SANDBOX=1
e2e_private_folders
e2e_start_ostrik

# expect_title WID TITLE: both title properties of the window WID hold exactly TITLE.
expect_title()
{
    local property value
    for property in _NET_WM_NAME WM_NAME; do
        value=$(timeout 10 xprop -id "$1" "$property")
        value=${value#*) = }
        [[ $value == "\"$2\"" ]] || e2e_fail "window $1 has the $property $value, expected \"$2\""
    done
    e2e_log "window $1 is titled \"$2\""
}

expect_title "$E2E_WID" Ostrik

# The main window's button, the title of the window it opens and where that window's "Close"
# button stands.
while IFS='|' read -r x y title close_x close_y; do
    e2e_click "$x" "$y"
    window=$(e2e_wait_window "$title" 30)
    expect_title "$window" "$title"
    e2e_click_in "$window" "$close_x" "$close_y"
    e2e_wait_gone "$window"
done <<'EOF'
506|86|About Ostrik|238|119
414|86|Youtube Tutorials|600|770
322|86|Web Site|600|770
138|60|Donate|600|770
EOF

e2e_quit
e2e_log "passed"
