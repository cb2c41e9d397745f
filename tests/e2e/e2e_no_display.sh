#!/usr/bin/env bash
# Without a display to start on, ostrik ends with exit status 1 and one line on standard error
# that names what is missing, where Qt itself would abort (a core dump, advice to reinstall):
# with neither DISPLAY nor WAYLAND_DISPLAY set, and with DISPLAY naming an X server that does not
# answer (and no Wayland display to fall back on), also where X is chosen (QT_QPA_PLATFORM=xcb).
# Another platform chosen by the user is Qt's to start as before: offscreen runs without any
# display.
# usage: e2e_no_display.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# An X display number no server in this test's network namespace has.
unreached=:65001
[[ ! -e /tmp/.X11-unix/X${unreached#:} ]] || e2e_fail "an X server has display $unreached"

# expect_refusal LINE ENV-CHANGE...: ostrik, run with these changes to its environment, ends
# with exit status 1 (not by a signal: bash reports 128 plus its number) and writes LINE alone.
expect_refusal()
{
    local line=$1 status=0 output
    shift
    output=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$E2E_WORK" \
        env "$@" timeout 30 "$OSTRIK" 2>&1 >/dev/null) || status=$?
    ((status == 1)) || e2e_fail "$*: exit status $status, expected 1; it said: $output"
    [[ $output == "$line" ]] || e2e_fail "$*: it said \"$output\", expected \"$line\""
    e2e_log "$*: exit status 1, \"$output\""
}

expect_refusal "ostrik: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY
expect_refusal "ostrik: cannot open display $unreached" DISPLAY="$unreached"
expect_refusal "ostrik: cannot open display $unreached" DISPLAY="$unreached" QT_QPA_PLATFORM=xcb
expect_refusal "ostrik: no display: DISPLAY is not set" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0

# offscreen needs no display: it starts and shows its window there, until it is ended.
mkdir -m 700 "$E2E_WORK/runtime"
env -u WAYLAND_DISPLAY -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    "$OSTRIK" >"$E2E_ARTIFACTS/$E2E_NAME.ostrik.log" 2>&1 &
OSTRIK_PID=$!
e2e_wait_for 30 "ostrik did not load Qt's offscreen plug-in" \
    grep -q 'platforms/libqoffscreen\.so' "/proc/$OSTRIK_PID/maps"
kill -s TERM "$OSTRIK_PID"
status=0
wait_child "$OSTRIK_PID" 30 || status=$?
OSTRIK_PID=""
((status == 143)) || e2e_fail "offscreen: exit status $status after SIGTERM, expected 143"
e2e_log "offscreen: started without a display, ended by SIGTERM with exit status 143"
e2e_log "passed"
