#!/usr/bin/env bash
# While ostrik's main thread is busy, so that its event loop cannot act on a SIGTERM, SIGINT or
# SIGHUP, a second one ends it at once with exit status 128 plus the signal's number (an exit,
# not a death by the signal). A signal sent before the program has shown anything, as soon as
# its main() has begun, ends it with that status once it runs, never by the signal itself. The
# main thread is held at the start of main(), or in the copy to the clipboard of a click on a
# value (watched.sh). What a second signal leaves is e2e_left_by_second_signal's.
# usage: e2e_second_signal.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=watched.sh
source "$(dirname "$0")/watched.sh"

e2e_private_folders
e2e_start_xvfb

# Before the window: held at the start of main(), a signal waits for the event loop.
for signal in TERM:143 INT:130 HUP:129; do
    name=${signal%:*} status=${signal#*:}
    start_watched start
    e2e_wait_for 30 "ostrik was not held at its start" test -e "$HOLD/held"
    send "$name"
    touch "$HOLD/go"
    expect_end "status $status" "SIG$name at the start" 30
    e2e_log "SIG$name at the start of main(): exit status $status once the event loop ran"
done

# A busy main thread: the first signal does nothing (the program still answers the test's ping
# after its handler ran), a second ends it at once.
for signal in TERM:143 INT:130 HUP:129; do
    name=${signal%:*} status=${signal#*:}
    start_watched copy
    show_window
    end_busy_by_two "$name" "$status"
done

e2e_expect_nothing_written
e2e_log "passed"
