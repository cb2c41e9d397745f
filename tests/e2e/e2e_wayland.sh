#!/usr/bin/env bash
# On a Wayland desktop with an X server (XWayland), the program opens on X unless the user
# chooses otherwise: there it can place its windows, which Wayland does not let a program do.
# It runs on Wayland where the X server named by DISPLAY does not answer, and when the user asks
# for Wayland (QT_QPA_PLATFORM). A headless weston stands in for the Wayland desktop, Xvfb for
# its X server.
# usage: e2e_wayland.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v weston >/dev/null || e2e_fail "weston is not installed (run scripts/setup.sh)"

e2e_start_xvfb
mkdir -m 700 "$E2E_WORK/runtime"
e2e_start_helper weston env XDG_RUNTIME_DIR="$E2E_WORK/runtime" weston \
    --backend=headless-backend.so --socket=ostrik-e2e --idle-time=0
e2e_wait_for 15 "weston is not listening" test -S "$E2E_WORK/runtime/ostrik-e2e"
wayland_desktop=(WAYLAND_DISPLAY=ostrik-e2e XDG_SESSION_TYPE=wayland)

# maps_plugin NAME: ostrik has loaded Qt's platform plug-in NAME (xcb, wayland-generic).
maps_plugin()
{
    grep -q "platforms/libq$1\.so" "/proc/$OSTRIK_PID/maps"
}

# Nothing chosen: the window opens on the X server, where it stands and quits as always.
e2e_launch_ostrik -u QT_QPA_PLATFORM "${wayland_desktop[@]}"
maps_plugin xcb || e2e_fail "the window is on X, but Qt's X plug-in is not loaded"
e2e_quit
e2e_log "with both, the program runs on X"

# on_wayland CHANGE...: starts ostrik with these changes to the environment and waits for it
# to load Qt's Wayland plug-in.
on_wayland()
{
    env XDG_RUNTIME_DIR="$E2E_WORK/runtime" LC_ALL=C.UTF-8 "${wayland_desktop[@]}" env "$@" \
        "$OSTRIK" >>"$E2E_ARTIFACTS/$E2E_NAME.ostrik.log" 2>&1 &
    OSTRIK_PID=$!
    e2e_wait_for 30 "ostrik did not take Wayland ($*)" maps_plugin wayland-generic
    pid_running "$OSTRIK_PID" || e2e_fail "ostrik ended on Wayland ($*)"
    stop_child "$OSTRIK_PID"
    OSTRIK_PID=""
    e2e_log "ostrik runs on Wayland with $*"
}

on_wayland -u QT_QPA_PLATFORM DISPLAY=:65000
on_wayland QT_QPA_PLATFORM=wayland
e2e_log "passed"
