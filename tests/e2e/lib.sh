# shellcheck shell=bash
# Sourced by every end-to-end test script. Runs the real Ostrik program on a private Xvfb
# server and drives it as a person would: mouse clicks and key strokes through xdotool, the
# clipboard through xclip, screenshots through ImageMagick's import.
#
# A test script is called as `SCRIPT OSTRIK-EXECUTABLE`; screenshots and logs go to
# $OSTRIK_TEST_ARTIFACTS (the build tree's test-artifacts folder when run by CTest).
# Every wait is bounded; the exit trap ends ostrik and Xvfb whatever happens.
set -euo pipefail

E2E_NAME=$(basename "$0" .sh)
OSTRIK=${1:?usage: $0 OSTRIK-EXECUTABLE}
E2E_ARTIFACTS=${OSTRIK_TEST_ARTIFACTS:-$PWD/test-artifacts}
E2E_WORK=$(mktemp -d)
OSTRIK_PID=""
E2E_WID=""
E2E_HELPERS=()
# Variables that e2e_start_ostrik sets for the program alone (NAME=VALUE).
E2E_OSTRIK_ENV=()
mkdir -p "$E2E_ARTIFACTS"

# shellcheck source-path=SCRIPTDIR source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

e2e_log()
{
    echo "$E2E_NAME: $*"
}

e2e_fail()
{
    echo "$E2E_NAME: FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xclip xwininfo xprop import identify; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (run scripts/setup.sh)"
done
[[ -x $OSTRIK ]] || e2e_fail "$OSTRIK is not an executable"

e2e_cleanup()
{
    local status=$?
    trap - EXIT
    if ((status != 0)); then
        if [[ -n $E2E_WID && -n $OSTRIK_PID ]] && pid_running "$OSTRIK_PID"; then
            e2e_screenshot "$E2E_NAME-failure" || true
        fi
        if [[ -s $E2E_ARTIFACTS/$E2E_NAME.ostrik.log ]]; then
            echo "--- ostrik's output ($E2E_ARTIFACTS/$E2E_NAME.ostrik.log):" >&2
            tail -n 30 "$E2E_ARTIFACTS/$E2E_NAME.ostrik.log" >&2
        fi
    fi
    stop_child "$OSTRIK_PID"
    for helper in "${E2E_HELPERS[@]}"; do
        stop_child "$helper"
    done
    xvfb_stop
    rm -rf "$E2E_WORK"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# xdo ARGS...: xdotool, ended after 15 s.
xdo()
{
    timeout 15 xdotool "$@"
}

# e2e_start_ostrik: starts Xvfb and ostrik, waits (30 s at most) for the visible window titled
# "Ostrik" and sets E2E_WID to its X window id. With E2E_SCALE set, ostrik runs at that scale
# factor (as on a high-density screen).
e2e_start_ostrik()
{
    e2e_start_xvfb
    e2e_launch_ostrik --
}

# e2e_start_xvfb: starts the private X server and a session bus, and exports DISPLAY.
e2e_start_xvfb()
{
    xvfb_start "$E2E_ARTIFACTS/$E2E_NAME.xvfb.log" || e2e_fail "Xvfb did not start"
    e2e_start_session_bus
}

# e2e_start_session_bus: starts a private D-Bus session bus, as a desktop session has one, and
# exports its address. Without one, libdbus starts a bus of its own for the program where
# dbus-x11 is installed, which writes under HOME and outlives the program. The exit trap ends
# it with the other helpers.
e2e_start_session_bus()
{
    command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is not installed (run scripts/setup.sh)"
    local address=$E2E_WORK/session-bus.address
    : >"$address"
    # shellcheck disable=SC2016 # $1 and $2 are the inner shell's arguments
    e2e_start_helper dbus sh -c 'exec dbus-daemon --session --nofork --nopidfile \
        --address="unix:path=$1" --print-address=3 3>"$2"' sh "$E2E_WORK/session-bus" "$address"
    e2e_wait_for 15 "no session bus" test -s "$address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

# e2e_launch_ostrik [ENV-CHANGE...] [-- ARGUMENT...]: starts ostrik on the X server started
# before, as e2e_start_ostrik does, with its environment changed as env(1) takes it
# (NAME=VALUE, -u NAME) and with these command-line arguments.
e2e_launch_ostrik()
{
    local changes=()
    while (($#)) && [[ $1 != -- ]]; do
        changes+=("$1")
        shift
    done
    (($#)) && shift
    [[ -d $E2E_WORK/runtime ]] || mkdir -m 700 "$E2E_WORK/runtime"
    [[ -n ${E2E_SCALE:-} ]] && changes+=(QT_SCALE_FACTOR="$E2E_SCALE")
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "${E2E_OSTRIK_ENV[@]}" XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
        env "${changes[@]}" "$OSTRIK" "$@" \
        >"$E2E_ARTIFACTS/$E2E_NAME.ostrik.log" 2>&1 &
    OSTRIK_PID=$!
    # Searched again and again: one search with --sync has hung on a busy machine although the
    # window was shown.
    E2E_WID=$(e2e_wait_window Ostrik 30)
    e2e_wait_painted
    e2e_log "ostrik runs as process $OSTRIK_PID, window $E2E_WID on display $DISPLAY"
}

# e2e_wait_painted: waits (30 s at most) until ostrik has painted its window. The window is
# shown before it is painted, and until then it shows the server's black root (xvfb_start);
# its left edge, backdrop or background, is never black once painted.
e2e_wait_painted()
{
    local at
    at=$(awk -v k="${E2E_SCALE:-1}" 'BEGIN { printf "%d %d", 2 * k, 300 * k }')
    # shellcheck disable=SC2086 # two numbers
    e2e_wait_for 30 "ostrik did not paint its window" e2e_painted_at $at
}

# e2e_painted_at X Y: true when the pixel at (X, Y) of the window E2E_WID is not black.
e2e_painted_at()
{
    local shot=$E2E_WORK/painted.png
    timeout 10 import -window "$E2E_WID" -crop "1x1+$1+$2" +repage "$shot" 2>/dev/null || return 1
    [[ -n $(pixels "$shot" 0 0 1 1 | awk '$3 + $4 + $5 > 0') ]]
}

# e2e_start_helper NAME COMMAND...: starts COMMAND in the background (a window manager, a
# compositor) with its output in NAME's log among the artifacts; the exit trap ends it, after
# ostrik and before the X server.
e2e_start_helper()
{
    local name=$1
    shift
    "$@" >"$E2E_ARTIFACTS/$E2E_NAME.$name.log" 2>&1 &
    E2E_HELPERS+=("$!")
}

# e2e_wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, for SECONDS at most;
# fails the test with "WHAT" if it never does, followed by what COMMAND last said was wrong
# (E2E_WHY, which it may set).
e2e_wait_for()
{
    local seconds=$1 what=$2 deadline=$((SECONDS + $1))
    shift 2
    E2E_WHY=""
    until "$@"; do
        ((SECONDS < deadline)) || e2e_fail "$what within $seconds s${E2E_WHY:+ ($E2E_WHY)}"
        sleep 0.05
    done
}

# e2e_private_folders: call before e2e_start_ostrik. Points HOME and the XDG cache, data and
# config folders at empty folders of the test's own, and the program's temporary folder too,
# and watches them from now on, so that e2e_expect_nothing_written can tell what the program
# wrote anywhere, even if it removed it again.
e2e_private_folders()
{
    local folder
    for folder in home cache data config tmp watch-end; do
        mkdir -m 700 "$E2E_WORK/$folder"
    done
    export HOME=$E2E_WORK/home XDG_CACHE_HOME=$E2E_WORK/cache XDG_DATA_HOME=$E2E_WORK/data \
        XDG_CONFIG_HOME=$E2E_WORK/config
    E2E_OSTRIK_ENV+=(TMPDIR="$E2E_WORK/tmp")
    command -v inotifywait >/dev/null || e2e_fail "inotifywait is not installed (run scripts/setup.sh)"
    E2E_WRITES=$E2E_WORK/writes.log
    : >"$E2E_WRITES"
    e2e_start_helper inotify inotifywait --monitor --recursive --no-dereference --outfile \
        "$E2E_WRITES" --format '%w%f %e' --event create,modify,attrib,moved_to,moved_from,delete \
        "$E2E_WORK"/{home,cache,data,config,tmp,watch-end}
    e2e_watch_mark start
}

# e2e_watch_mark NAME: makes a file in the watched folder watch-end and waits until the watch
# has reported it: every write before it has been reported too.
e2e_watch_mark()
{
    e2e_wait_for 15 "the folders are not watched" e2e_watch_reported "$E2E_WORK/watch-end/$1"
}

# e2e_watch_reported FILE: touches FILE; true once the watch has reported it.
e2e_watch_reported()
{
    touch "$1"
    grep -qF "$1 " "$E2E_WRITES"
}

# e2e_expect_nothing_written: nothing was written to the folders of e2e_private_folders since
# they were made, but for the web engine's private folder in the temporary folder, which is
# gone now: they are as empty as they were made.
e2e_expect_nothing_written()
{
    local written
    e2e_watch_mark end
    written=$(sed -e "s|^$E2E_WORK/||" "$E2E_WRITES" |
        grep -Ev '^(watch-end/|tmp/Ostrik-[A-Za-z0-9]{6}[/ ])' | head -n 50) || true
    [[ -z $written ]] || e2e_fail "files were written during the run:"$'\n'"$written"
    written=$(cd "$E2E_WORK" && find home cache data config tmp -mindepth 1 | head -n 50)
    [[ -z $written ]] || e2e_fail "files were written:"$'\n'"$written"
    e2e_log "nothing was written to the home, XDG or temporary folders"
}

# e2e_wait_window TITLE [SECONDS] [SKIP-WID]: waits (default 15 s) for a visible window titled
# TITLE, other than the window SKIP-WID, and prints its X window id. xdotool gives up at once
# when a window it looks at disappears during its search (the web engine makes and drops
# windows of its own), so it is asked again until the time is up.
e2e_wait_window()
{
    local wid="" deadline=$((SECONDS + ${2:-15}))
    while ((SECONDS <= deadline)); do
        wid=$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
            grep -vx -- "${3:-}" | head -n 1) || true
        [[ -n $wid ]] && break
        sleep 0.1
    done
    [[ -n $wid ]] || e2e_fail "no visible window titled \"$1\" within ${2:-15} s"
    echo "$wid"
}

# e2e_wait_gone WID [SECONDS]: waits (default 5 s) until the window WID is no longer shown.
e2e_wait_gone()
{
    local deadline=$((SECONDS + ${2:-5}))
    while timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; do
        ((SECONDS < deadline)) || e2e_fail "window $1 is still shown after ${2:-5} s"
        sleep 0.05
    done
}

# e2e_geometry WID: prints the window's client area on the screen as "X Y WIDTH HEIGHT".
e2e_geometry()
{
    timeout 10 xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}

# e2e_click_in WID X Y: a left click at (X, Y) in the window WID, in the window's own
# coordinates: with E2E_SCALE set they are multiplied by it into the screen's pixels.
e2e_click_in()
{
    local k=${E2E_SCALE:-1}
    # No --sync: it waits for the pointer to move and hangs where the pointer stands there
    # already (a later run on the same server). The server takes the move and the click in
    # the order they are sent, so the click lands where the pointer was moved to. xdotool
    # sleeps its --delay (100 ms unless told) after every click, even a single one.
    xdo mousemove --window "$1" $(($2 * k)) $(($3 * k)) click --delay 0 1
}

# e2e_browser_stub: puts a stub xdg-open first on PATH, through which the program's requests
# to open an address in the browser land in $E2E_BROWSER_LOG, one address a line, and the
# environment of the last one in $E2E_BROWSER_LOG.env.
e2e_browser_stub()
{
    mkdir -p "$E2E_WORK/bin"
    E2E_BROWSER_LOG=$E2E_WORK/browser.log
    : >"$E2E_BROWSER_LOG"
    # shellcheck disable=SC2016 # "$1" is the stub's own argument
    printf '#!/bin/sh\nenv >"%s.env"\nprintf "%%s\\n" "$1" >>"%s"\n' "$E2E_BROWSER_LOG" \
        "$E2E_BROWSER_LOG" >"$E2E_WORK/bin/xdg-open"
    chmod +x "$E2E_WORK/bin/xdg-open"
    export PATH=$E2E_WORK/bin:$PATH
}

# e2e_wait_browser ADDRESS [SECONDS]: waits (default 5 s) until the browser was asked to open
# ADDRESS.
e2e_wait_browser()
{
    local deadline=$((SECONDS + ${2:-5}))
    until grep -qxF -- "$1" "$E2E_BROWSER_LOG"; do
        ((SECONDS < deadline)) || e2e_fail "the browser was not asked for $1: $(paste -sd ' ' "$E2E_BROWSER_LOG")"
        sleep 0.05
    done
}

# e2e_expect_browser_environment: the browser was last asked with the environment that ostrik
# was started with (less what the stub's shell sets itself).
e2e_expect_browser_environment()
{
    local own='^(PWD|OLDPWD|SHLVL|_)='
    local differences
    differences=$(diff <(tr '\0' '\n' <"/proc/$OSTRIK_PID/environ" | grep -Ev "$own" | sort) \
        <(grep -Ev "$own" "$E2E_BROWSER_LOG.env" | sort)) ||
        e2e_fail "the browser got another environment than ostrik's own (< ostrik, > browser):"$'\n'"$differences"
    e2e_log "the browser got the environment ostrik was started with"
}

# e2e_window_size: prints the client area of the window as "WIDTH HEIGHT".
e2e_window_size()
{
    timeout 10 xwininfo -id "$E2E_WID" |
        awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# e2e_click X Y: a left click at window coordinates (X, Y) in the main window.
e2e_click()
{
    e2e_click_in "$E2E_WID" "$1" "$2"
}

# e2e_type TEXT: types TEXT into the widget that has the keyboard focus in the window.
e2e_type()
{
    xdo windowfocus --sync "$E2E_WID"
    xdo type --delay 20 -- "$1"
}

# e2e_key KEY...: presses keys by their X names (Return, Tab, ctrl+a).
e2e_key()
{
    xdo windowfocus --sync "$E2E_WID"
    xdo key --delay 20 -- "$@"
}

# e2e_clipboard: prints the text on the clipboard (nothing if it is empty).
e2e_clipboard()
{
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# e2e_set_clipboard TEXT: puts TEXT on the clipboard (as it is, no line end added) and returns
# once the X server has made it the owner. xclip returns before that: its request to own the
# selection is sent later by the background process it forks. Sent after the program's next
# copy, it would take the clipboard back (or carry a newer time than the event the program
# copies on, so that the program's request fails). A clipboard that holds TEXT already is left
# alone, so that TEXT read back can only come from the new owner.
e2e_set_clipboard()
{
    [[ $(e2e_clipboard) == "$1" ]] && return 0
    printf '%s' "$1" | timeout 5 xclip -selection clipboard
    e2e_wait_clipboard "$1"
}

# e2e_wait_clipboard TEXT [SECONDS]: waits (default 5 s) until the clipboard holds TEXT.
e2e_wait_clipboard()
{
    local deadline=$((SECONDS + ${2:-5})) text=""
    while ((SECONDS <= deadline)); do
        text=$(e2e_clipboard)
        [[ $text == "$1" ]] && return 0
        sleep 0.05
    done
    e2e_fail "the clipboard holds \"$text\", expected \"$1\""
}

# e2e_screenshot NAME [root]: saves the window (or the whole screen) as NAME.png among the
# test artifacts and prints the file's path.
e2e_screenshot()
{
    local file=$E2E_ARTIFACTS/$1.png target=$E2E_WID
    [[ ${2:-} == root ]] && target=root
    timeout 20 import -window "$target" "$file" || e2e_fail "no screenshot of $target"
    echo "$file"
}

# e2e_quit: clicks the "Quit" button and checks that ostrik ends with exit status 0 within
# 60 s. It ends within milliseconds as a rule, but once a web window has been open the web
# engine's own shutdown has taken up to half a minute on two cores shared with busy processes.
e2e_quit()
{
    e2e_click 230 86
    local status=0
    wait_child "$OSTRIK_PID" 60 || status=$?
    ((status != 124)) || e2e_fail "ostrik still runs 60 s after a click on Quit"
    OSTRIK_PID=""
    ((status == 0)) || e2e_fail "ostrik ended with exit status $status after Quit"
    e2e_log "Quit ended ostrik with exit status 0"
}

# The pictures the program ships, for comparing the screen with them.
PICTURES=$(dirname "$OSTRIK")/resources

# pixels FILE X Y W H: prints "x y r g b" for every opaque pixel of a region.
pixels()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- \
        | awk -v ox="$2" -v oy="$3" -F'[ ,:()]+' '
            NR > 1 && ($6 !~ /^[0-9]+$/ || $6 == 255) { print $1 + ox, $2 + oy, $3, $4, $5 }'
}

# ink_distance X Y W H R G B: prints how far from the colour the closest pixel of the region
# of the screenshot $SHOT is (0 when one has the colour itself).
ink_distance()
{
    pixels "$SHOT" "$1" "$2" "$3" "$4" | awk -v r="$5" -v g="$6" -v b="$7" '
        { d = ($3-r)^2 + ($4-g)^2 + ($5-b)^2; if (min == "" || d < min) min = d }
        END { print int(sqrt(min)) }'
}

# expect_ink NAME X Y W H R G B: the region of the screenshot $SHOT holds a pixel within 60
# of the colour (a label's text drawn in its colour).
expect_ink()
{
    local name=$1 best
    shift
    best=$(ink_distance "$@")
    ((best <= 60)) || e2e_fail "$name: no pixel near rgb($5,$6,$7) in $3x$4+$1+$2 (closest $best)"
    e2e_log "$name drawn in its colour (distance $best)"
}

# expect_picture NAME PICTURE PX PY W H DX DY: the darkest pixel of a region of a picture file
# (its caption ink) shows at the same place of the screenshot $SHOT, the picture drawn at
# DX, DY (all in the file's pixels).
expect_picture()
{
    local name=$1 png=$PICTURES/$2.png x y r g b sr sg rb
    read -r x y r g b < <(pixels "$png" "$3" "$4" "$5" "$6" | sort -n -k3 -k4 -k5 | head -n 1)
    read -r _ _ sr sg rb < <(pixels "$SHOT" $((x + $7)) $((y + $8)) 1 1)
    local d=$(((sr - r) ** 2 + (sg - g) ** 2 + (rb - b) ** 2))
    ((d <= 900)) || e2e_fail "$name: rgb($sr,$sg,$rb) at $((x + $7)),$((y + $8)), expected rgb($r,$g,$b) from $2"
    e2e_log "$name: $2 drawn in place"
}
