#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end ostrik as Quit does once a web window has been opened, with the
# window still open or closed again, and SIGINT sent to the whole process group as Ctrl+C in a
# terminal does: with exit status 128 plus the signal's number, and with the web engine's private
# folder removed by the time it has ended. A run ended by SIGKILL leaves its folder behind; the
# first web window of the next run removes it. A TMPDIR that does not exist puts the folder in
# /tmp. Nothing else is written.
# usage: e2e_signals.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# The engine's sandbox cannot run as root, which the test machines are.
export QTWEBENGINE_DISABLE_SANDBOX=1
e2e_private_folders
e2e_start_xvfb

# engine_folders: prints the web engine's private folders in ostrik's temporary folder.
engine_folders()
{
    find "$E2E_WORK/tmp" -mindepth 1 -maxdepth 1 -name 'Ostrik-*'
}

# open_web_window [ENV-CHANGE...]: starts ostrik (as e2e_launch_ostrik does), opens the web-site
# window and sets WEB to it and FOLDER to the web engine's private folder, the only one there is.
# A shell that runs a script starts its background jobs with SIGINT ignored (ostrik would keep it
# so): it is set back to its default.
open_web_window()
{
    e2e_launch_ostrik --default-signal=INT "$@"
    e2e_click 322 86
    WEB=$(e2e_wait_window 'Web Site' 30)
    FOLDER=$(engine_folders)
    [[ -n $FOLDER && $FOLDER != *$'\n'* ]] || e2e_fail "not one private folder of the engine: \"$FOLDER\""
}

# end_by SIGNAL: sends SIGNAL to ostrik (0: none, it was sent already) and sets STATUS to its
# exit status once it has ended (60 s at most: the web engine's shutdown can be slow on a busy
# machine, see e2e_quit), and ENDED_MS to the time that took, for the log.
end_by()
{
    local start=${EPOCHREALTIME/./}
    [[ $1 == 0 ]] || kill -s "$1" "$OSTRIK_PID"
    STATUS=0
    wait_child "$OSTRIK_PID" 60 || STATUS=$?
    ((STATUS != 124)) || e2e_fail "ostrik still runs 60 s after SIG$1"
    OSTRIK_PID=""
    ENDED_MS=$(((${EPOCHREALTIME/./} - start) / 1000))
}

for signal in TERM:143 INT:130 HUP:129; do
    for window in open closed; do
        open_web_window
        if [[ $window == closed ]]; then
            e2e_click_in "$WEB" 600 770
            e2e_wait_gone "$WEB"
        fi
        end_by "${signal%:*}"
        [[ $STATUS == "${signal#*:}" ]] ||
            e2e_fail "SIG${signal%:*} with the web window $window: exit status $STATUS, expected ${signal#*:}"
        [[ ! -e $FOLDER ]] || e2e_fail "SIG${signal%:*} with the web window $window left $FOLDER"
        e2e_log "SIG${signal%:*} with the web window $window: exit status $STATUS, private folder removed, ended in $ENDED_MS ms"
    done
done

# Ctrl+C in a terminal sends SIGINT to the whole process group, the web engine's processes too.
open_web_window --default-signal=INT setsid
group=$(ps -o pgid= -p "$OSTRIK_PID" | tr -d ' ')
((group == OSTRIK_PID)) || e2e_fail "ostrik leads no process group of its own"
kill -s INT -- "-$group"
end_by 0
[[ $STATUS == 130 ]] || e2e_fail "SIGINT to the process group: exit status $STATUS, expected 130"
[[ ! -e $FOLDER ]] || e2e_fail "SIGINT to the process group left $FOLDER"
e2e_log "SIGINT to the process group: exit status 130, private folder removed"

# No handler runs on SIGKILL: the folder stays until the next run opens a web window.
open_web_window
left=$FOLDER
end_by KILL
[[ -d $left ]] || e2e_fail "the folder of the run ended by SIGKILL is gone already"
open_web_window
[[ ! -e $left ]] || e2e_fail "the next run's web window did not remove $left"
[[ -d $FOLDER ]] || e2e_fail "the next run has no private folder"
e2e_log "the folder left by SIGKILL was removed by the next run's first web window"
e2e_click_in "$WEB" 600 770
e2e_wait_gone "$WEB"

e2e_quit

# A TMPDIR that does not exist: the folder is made in the system's temporary folder, never
# anywhere else, and removed as before.
e2e_launch_ostrik --default-signal=INT TMPDIR="$E2E_WORK/missing"
e2e_click 322 86
e2e_wait_window 'Web Site' 30 >/dev/null
lock=$(find "/proc/$OSTRIK_PID/fd" -lname '*/Ostrik-*/lock' -printf '%l\n')
[[ $lock =~ ^/tmp/Ostrik-[A-Za-z0-9]{6}/lock$ ]] ||
    e2e_fail "with TMPDIR missing, the private folder's lock is \"$lock\", expected in /tmp"
end_by TERM
[[ ! -e ${lock%/lock} ]] || e2e_fail "SIGTERM left ${lock%/lock}"
e2e_log "with TMPDIR missing, the private folder was made in /tmp and removed"

e2e_expect_nothing_written
e2e_log "passed"
