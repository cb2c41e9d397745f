#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end ostrik as Quit does once a web window has been opened, with the
# window still open (SIGTERM) or closed again (SIGHUP), and SIGINT sent to the whole process group
# as Ctrl+C in a terminal does: with exit status 128 plus the signal's number, and with the web
# engine's private folder removed by the time it has ended. A TMPDIR that does not exist puts the
# folder in /tmp. Nothing else is written. (The application's tests hold the exit status of each
# signal; e2e_second_signal what a second signal, and one at the start, do; e2e_left_by_kill and
# e2e_left_by_second_signal what those runs leave.)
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

# ended_as_quit_does SIGNAL STATUS WHAT: sends SIGNAL to ostrik (0: it was sent already), which
# must end with exit status STATUS and remove its private folder FOLDER on its way out.
ended_as_quit_does()
{
    end_by "$1"
    [[ $STATUS == "$2" ]] || e2e_fail "$3: exit status $STATUS, expected $2"
    [[ ! -e $FOLDER ]] || e2e_fail "$3 left $FOLDER"
    e2e_log "$3: exit status $STATUS, private folder removed, ended in $ENDED_MS ms"
}

open_web_window
ended_as_quit_does TERM 143 "SIGTERM with the web window open"

# A TMPDIR that does not exist: the folder is made in the system's temporary folder, never
# anywhere else, and removed as before.
e2e_launch_ostrik --default-signal=INT TMPDIR="$E2E_WORK/missing"
e2e_click 322 86
WEB=$(e2e_wait_window 'Web Site' 30)
lock=$(find "/proc/$OSTRIK_PID/fd" -lname '*/Ostrik-*/lock' -printf '%l\n')
[[ $lock =~ ^/tmp/Ostrik-[A-Za-z0-9]{6}/lock$ ]] ||
    e2e_fail "with TMPDIR missing, the private folder's lock is \"$lock\", expected in /tmp"
FOLDER=${lock%/lock}
e2e_click_in "$WEB" 600 770
e2e_wait_gone "$WEB"
ended_as_quit_does HUP 129 "SIGHUP with the web window closed, its folder in /tmp"

# Ctrl+C in a terminal sends SIGINT to the whole process group, the web engine's processes too.
open_web_window --default-signal=INT setsid
group=$(ps -o pgid= -p "$OSTRIK_PID" | tr -d ' ')
((group == OSTRIK_PID)) || e2e_fail "ostrik leads no process group of its own"
kill -s INT -- "-$group"
ended_as_quit_does 0 130 "SIGINT to the process group"

e2e_expect_nothing_written
e2e_log "passed"
