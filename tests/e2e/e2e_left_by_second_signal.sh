#!/usr/bin/env bash
# A second SIGTERM, which ends a busy ostrik at once (e2e_second_signal), leaves the web engine's
# private folder as SIGKILL does; the first web window of the next run removes it.
# usage: e2e_left_by_second_signal.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=watched.sh
source "$(dirname "$0")/watched.sh"

e2e_private_folders
e2e_start_xvfb

start_watched copy
show_window
open_and_close_web_window
left=$FOLDER
end_busy_by_two TERM 143
[[ -d $left ]] || e2e_fail "the folder of the run ended by a second SIGTERM is gone"
next_run_removes "$left" "a second SIGTERM"
quit_watched

e2e_expect_nothing_written
e2e_log "passed"
