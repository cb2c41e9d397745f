#!/usr/bin/env bash
# Under a window manager (openbox). Every window asks for a title bar and a border that offer
# nothing but moving it; the manager allows it neither a new size nor maximising. The about box
# still lands over the centre of the main window. Where the manager still offers a way, a
# window made full screen comes back to its place and size, closing a secondary window from its
# frame is like its "Close", and closing the main window ends the program with status 0.
# Openbox offers to close and minimise every window whatever the window asks for. The secondary
# windows and the message boxes are transient for the main window, so the manager keeps them
# together: a web window minimised takes the main window with it, both come back together, and
# once the web window is closed the main window takes input again.
# usage: e2e_openbox.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=main_window.sh
source "$(dirname "$0")/main_window.sh"

# The web engine's sandbox cannot run as root, which the test machines are.
export QTWEBENGINE_DISABLE_SANDBOX=1
for tool in openbox wmctrl; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (run scripts/setup.sh)"
done
e2e_private_folders

# openbox_manages: the root window names a window manager, and it is openbox.
openbox_manages()
{
    local check
    check=$(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    [[ $check == *"window id # "* ]] || return 1
    timeout 5 xprop -id "${check##* }" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

e2e_start_xvfb
e2e_start_helper openbox openbox --sm-disable
e2e_wait_for 15 "openbox does not manage the screen" openbox_manages
e2e_launch_ostrik

# expect_bare_frame WID: the window's Motif hints give a title bar and a border, and moving
# as the only function; the manager allows neither resizing nor maximising it.
expect_bare_frame()
{
    local hints actions action
    hints=$(timeout 10 xprop -id "$1" _MOTIF_WM_HINTS)
    [[ $hints == *" = 0x3, 0x4, 0xa, 0x0, 0x0" ]] || e2e_fail "window $1 asks for $hints"
    actions=$(timeout 10 xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        [[ $actions != *"_NET_WM_ACTION_$action"* ]] || e2e_fail "window $1 may be changed: $actions"
    done
    e2e_log "window $1 has a bare frame and no way to a new size"
}

# net_state WID: the window's state as the manager keeps it.
net_state()
{
    timeout 10 xprop -id "$1" _NET_WM_STATE
}

# shown WID...: every window is mapped (not minimised).
shown()
{
    local wid
    for wid in "$@"; do
        timeout 20 xwininfo -id "$wid" | grep -q 'IsViewable' || return 1
    done
}

# minimised WID...: the manager has minimised every window; else E2E_WHY says which window is
# in which state, and whether it is shown.
minimised()
{
    local wid state
    for wid in "$@"; do
        state=$(timeout 20 xprop -id "$wid" WM_STATE 2>&1) || true
        [[ $state == *"window state: Iconic"* ]] && continue
        E2E_WHY="window $wid: $(grep -o 'window state: .*' <<<"$state" || echo "$state"), $(
            timeout 20 xwininfo -id "$wid" 2>&1 | grep -o 'Map State: .*' || true)"
        return 1
    done
}

# stacked_above UPPER LOWER: the manager stacks UPPER above LOWER.
stacked_above()
{
    local order upper lower
    order=$(timeout 20 xprop -root _NET_CLIENT_LIST_STACKING)
    order=" ${order#*# }"
    upper=$(printf '0x%x' "$1")
    lower=$(printf '0x%x' "$2")
    # Bottom first: " 0x1, 0x2, 0x3" holds " 0x1," before " 0x3,".
    [[ "$order," == *" $lower,"*" $upper,"* ]]
}

expect_bare_frame "$E2E_WID"
read -r mx my mw mh < <(e2e_geometry "$E2E_WID")
[[ "$mw $mh" == "660 800" ]] || e2e_fail "the main window is $mw x $mh"

# Full screen, then kept above: once the manager shows the second, it has done the first; the
# window is back when it is above and no longer full screen, where it stood before.
back_from_full_screen()
{
    local state
    state=$(net_state "$E2E_WID")
    [[ $state == *_NET_WM_STATE_ABOVE* && $state != *_NET_WM_STATE_FULLSCREEN* ]] &&
        [[ $(e2e_geometry "$E2E_WID") == "$mx $my 660 800" ]]
}
timeout 10 wmctrl -i -r "$E2E_WID" -b add,fullscreen
timeout 10 wmctrl -i -r "$E2E_WID" -b add,above
e2e_wait_for 10 "the main window did not come back from full screen" back_from_full_screen
timeout 10 wmctrl -i -r "$E2E_WID" -b remove,above
e2e_log "the main window came back from full screen"

# The about box over the main window; closed from its frame, it is gone like after "Close",
# and the next press of "About" builds a new one.
e2e_click 506 86
about=$(e2e_wait_window 'About Ostrik')
expect_bare_frame "$about"
[[ $(e2e_geometry "$about") == "$((mx + 89)) $((my + 329)) 482 142" ]] ||
    e2e_fail "the about box stands at $(e2e_geometry "$about"), the main window at $mx $my"
timeout 10 wmctrl -i -c "$about"
e2e_wait_gone "$about"
# Elsewhere on the button: a move to where the pointer stands never ends.
e2e_click 500 88
again=$(e2e_wait_window 'About Ostrik' 15 "$about")
e2e_click_in "$again" 238 119
e2e_wait_gone "$again"
e2e_log "the about box closes from its frame as with Close"

# A message box belongs to the main window.
e2e_click "${TEMPO_FIELD[@]}"
box=$(out_of_range_box)
expect_transient_for_main "$box"
close_message
e2e_wait_gone "$box"
e2e_log "a message box is transient for the main window"

# A web window minimised on its own takes the main window with it; brought back from the main
# window, as from a task bar, both return, the web window above. Closed, it leaves the main
# window taking input: About opens.
e2e_click 322 86
site=$(e2e_wait_window 'Web Site' 30)
expect_transient_for_main "$site"
# Openbox minimises and restores the two within a second, but each look at a window's state
# is a program of its own, which has taken up to 15 s to start on two cores shared with busy
# processes: the waits allow for a few.
xdo windowminimize "$site"
e2e_wait_for 60 "minimising the web window left a window shown" minimised "$site" "$E2E_WID"
timeout 10 wmctrl -i -a "$E2E_WID"
e2e_wait_for 60 "the windows did not come back together" shown "$site" "$E2E_WID"
e2e_wait_for 60 "the web window is not above the main window" stacked_above "$site" "$E2E_WID"
e2e_screenshot e2e_openbox-restored root >/dev/null
e2e_click_in "$site" 600 770
e2e_wait_gone "$site"
e2e_click 500 88
about=$(e2e_wait_window 'About Ostrik' 15)
expect_transient_for_main "$about"
e2e_click_in "$about" 238 119
e2e_wait_gone "$about"
e2e_log "a minimised web window came back with the main window, which took input once it closed"

# The main window closed from its frame: the program ends with status 0 (the web engine's own
# shutdown has taken up to half a minute on two busy cores).
timeout 10 wmctrl -i -c "$E2E_WID"
status=0
wait_child "$OSTRIK_PID" 60 || status=$?
((status != 124)) || e2e_fail "ostrik still runs 60 s after its window was closed"
OSTRIK_PID=""
((status == 0)) || e2e_fail "ostrik ended with exit status $status after its window was closed"
e2e_log "closing the main window ended ostrik with exit status 0"
e2e_log "passed"
