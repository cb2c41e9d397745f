# shellcheck shell=bash
# Sourced by the end-to-end tests and the start-up benchmark: a private Xvfb server and
# bounded waits for processes. Every wait here ends after a fixed number of seconds.

# pid_running PID: true while PID exists and is not a zombie.
pid_running()
{
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# wait_child PID SECONDS: waits at most SECONDS for the child PID of this shell to end and
# returns its exit status, or 124 if it is still running then.
wait_child()
{
    local pid=$1 deadline=$((SECONDS + $2))
    while pid_running "$pid"; do
        ((SECONDS < deadline)) || return 124
        sleep 0.05
    done
    local status=0
    wait "$pid" 2>/dev/null || status=$?
    return "$status"
}

# stop_child PID: ends the child PID of this shell (SIGTERM, SIGKILL after 3 s).
stop_child()
{
    local pid=$1
    [[ -n $pid ]] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    if ! wait_child "$pid" 3; then
        kill -KILL "$pid" 2>/dev/null || true
        wait_child "$pid" 3 || true
    fi
    return 0
}

# xvfb_start LOG [XVFB-ARGS...]: starts Xvfb with a 1920 x 1080 x 24 screen (or
# $XVFB_SCREEN) and a black root on a display number it picks itself, exports DISPLAY and sets
# XVFB_PID. Fails if the server is not ready within 15 s.
xvfb_start()
{
    local log=$1
    shift
    command -v Xvfb >/dev/null || {
        echo "xvfb: Xvfb is not installed (package xvfb)" >&2
        return 1
    }
    local numberfile
    numberfile=$(mktemp)
    # -noreset: the server keeps running as its last client leaves, so that the next one can
    # connect at once; -br: a black root, which a window shows until it is first painted.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -noreset -br "$@" \
        3>"$numberfile" >"$log" 2>&1 &
    XVFB_PID=$!
    local deadline=$((SECONDS + 15)) number=""
    while ((SECONDS < deadline)) && pid_running "$XVFB_PID"; do
        if (($(wc -l <"$numberfile") > 0)); then
            number=$(head -n 1 "$numberfile")
            break
        fi
        sleep 0.05
    done
    rm -f "$numberfile"
    if [[ -z $number ]]; then
        echo "xvfb: the X server did not start; its log:" >&2
        cat "$log" >&2
        stop_child "$XVFB_PID"
        return 1
    fi
    export DISPLAY=":${number//[^0-9]/}"
}

# xvfb_session: a temporary folder XVFB_WORK with a runtime folder of its own, the xcb
# platform, and a private server started by xvfb_start with its log there; at exit the
# server is ended and the folder removed.
xvfb_session()
{
    XVFB_WORK=$(mktemp -d)
    trap 'xvfb_stop; rm -rf "$XVFB_WORK"' EXIT
    xvfb_start "$XVFB_WORK/xvfb.log" || return 1
    mkdir -m 700 "$XVFB_WORK/runtime"
    export XDG_RUNTIME_DIR=$XVFB_WORK/runtime QT_QPA_PLATFORM=xcb
}

# xvfb_stop: ends the server started by xvfb_start.
xvfb_stop()
{
    stop_child "${XVFB_PID:-}"
    XVFB_PID=""
}
