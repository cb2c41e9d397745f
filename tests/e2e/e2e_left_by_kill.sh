#!/usr/bin/env bash
# No handler runs on SIGKILL: the web engine's private folder stays until the first web window
# of the next run removes it.
# usage: e2e_left_by_kill.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=watched.sh
source "$(dirname "$0")/watched.sh"

e2e_private_folders
e2e_start_xvfb

start_watched ""
show_window
open_and_close_web_window
left=$FOLDER
kill -s KILL "$OSTRIK_PID"
expect_end "signal 9" "SIGKILL"
[[ -d $left ]] || e2e_fail "the folder of the run ended by SIGKILL is gone already"
next_run_removes "$left" SIGKILL
quit_watched

e2e_expect_nothing_written
e2e_log "passed"
