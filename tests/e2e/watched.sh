# shellcheck shell=bash
# Sourced after lib.sh by the end-to-end tests of what ends the program: starts it watched, so
# that a test can tell an exit from a death by a signal, and held where a test needs its main
# thread busy (hold_main_thread.cpp, loaded into it for the test alone), and follows the web
# engine's private folder. Call e2e_private_folders and e2e_start_xvfb first.

[[ -f ${OSTRIK_HOLD_LIBRARY:-} ]] || e2e_fail "OSTRIK_HOLD_LIBRARY names no library (run through CTest)"
command -v perl >/dev/null || e2e_fail "perl is not installed"
# The engine's sandbox cannot run as root, which the test machines are.
export QTWEBENGINE_DISABLE_SANDBOX=1

# Starts its arguments as a child, writes the child's process id to FILE.pid and, once it has
# ended, "status N" or "signal N" to FILE, which a shell's wait cannot tell apart. The child
# gets LD_PRELOAD=$OSTRIK_HOLD_LIBRARY where OSTRIK_HOLD_AT is set.
# shellcheck disable=SC2016 # perl's own variables
REPORTER='
    my $file = shift;
    my $pid = fork() // die "fork: $!";
    if ($pid == 0) {
        $ENV{LD_PRELOAD} = $ENV{OSTRIK_HOLD_LIBRARY} if $ENV{OSTRIK_HOLD_AT};
        exec { $ARGV[0] } @ARGV or exit 127;
    }
    open(my $p, ">", "$file.pid.tmp") or die; print $p "$pid\n"; close $p;
    rename("$file.pid.tmp", "$file.pid");
    waitpid($pid, 0);
    open(my $s, ">", "$file.tmp") or die;
    print $s (($? & 127) ? "signal " . ($? & 127) : "status " . ($? >> 8)), "\n";
    close $s; rename("$file.tmp", $file);'

RUN=0

# start_watched AT [ENV-CHANGE...]: starts ostrik as e2e_launch_ostrik does, held where AT says
# (hold_main_thread.cpp; "" for nowhere), without waiting for its window. Sets OSTRIK_PID, and
# HOLD to the folder the held program and the test share, REPORT to the file of its end.
start_watched()
{
    local at=$1
    shift
    RUN=$((RUN + 1))
    HOLD=$E2E_WORK/hold-$RUN
    REPORT=$HOLD/report
    mkdir "$HOLD"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "${E2E_OSTRIK_ENV[@]}" XDG_RUNTIME_DIR="$E2E_WORK/runtime" OSTRIK_HOLD_AT="$at" \
        OSTRIK_HOLD_DIR="$HOLD" env --default-signal=INT "$@" perl -e "$REPORTER" "$REPORT" \
        "$OSTRIK" >>"$E2E_ARTIFACTS/$E2E_NAME.ostrik.log" 2>&1 &
    E2E_HELPERS+=("$!")
    e2e_wait_for 15 "ostrik was not started" test -s "$REPORT.pid"
    OSTRIK_PID=$(<"$REPORT.pid")
}

# show_window: waits for ostrik's window, as e2e_launch_ostrik does.
show_window()
{
    # shellcheck disable=SC2034 # lib.sh's
    E2E_WID=$(e2e_wait_window Ostrik 30)
    e2e_wait_painted
}

# signal_taken: the signals sent to ostrik have been taken by one of its threads (their
# handlers have run or are running).
signal_taken()
{
    [[ $(awk '/^ShdPnd:/ { print $2 }' "/proc/$OSTRIK_PID/status") =~ ^0+$ ]]
}

# send SIGNAL: sends SIGNAL to ostrik and waits until one of its threads has taken it.
send()
{
    kill -s "$1" "$OSTRIK_PID"
    e2e_wait_for 15 "ostrik did not take SIG$1" signal_taken
}

# expect_end REPORT-LINE WHAT [SECONDS]: ostrik has ended (within SECONDS, 15 by default) as
# REPORT-LINE says ("status 143").
expect_end()
{
    e2e_wait_for "${3:-15}" "$2: ostrik did not end" test -s "$REPORT"
    [[ $(<"$REPORT") == "$1" ]] || e2e_fail "$2: ostrik ended with $(<"$REPORT"), expected $1"
    OSTRIK_PID=""
}

# private_folder: prints the web engine's private folder of ostrik, from the lock it holds.
private_folder()
{
    local lock
    lock=$(find "/proc/$OSTRIK_PID/fd" -lname '*/Ostrik-*/lock' -printf '%l\n')
    [[ -n $lock && $lock != *$'\n'* ]] || e2e_fail "ostrik holds not one private folder's lock: \"$lock\""
    echo "${lock%/lock}"
}

# open_and_close_web_window: opens the web-site window, sets FOLDER to the private folder that
# made, and closes the window again.
open_and_close_web_window()
{
    e2e_click 322 86
    local web
    web=$(e2e_wait_window 'Web Site' 30)
    # shellcheck disable=SC2034 # the scripts'
    FOLDER=$(private_folder)
    e2e_click_in "$web" 600 770
    e2e_wait_gone "$web"
}

# next_run_removes FOLDER WHAT: a new run's first web window removes FOLDER, which the run
# ended by WHAT left; FOLDER is the new run's own then.
next_run_removes()
{
    local left=$1
    shift
    start_watched ""
    show_window
    open_and_close_web_window
    [[ ! -e $left ]] || e2e_fail "the next run's web window did not remove $left, left by $1"
    e2e_log "the folder left by $1 was removed by the next run's first web window"
}

# quit_watched: clicks Quit, which must end ostrik with exit status 0 (within 60 s: the web
# engine's shutdown has taken up to half a minute on a busy machine, see e2e_quit).
quit_watched()
{
    e2e_click 230 86
    expect_end "status 0" "Quit" 60
    e2e_log "Quit ended ostrik with exit status 0"
}

# end_busy_by_two SIGNAL STATUS: holds ostrik's main thread (started with `start_watched copy`)
# by a click on a value, and sends SIGNAL: the program still answers after its handler ran.
# A second SIGNAL must end it at once with exit status STATUS.
end_busy_by_two()
{
    e2e_click 237 284
    e2e_wait_for 15 "a click on a value did not reach the clipboard" test -e "$HOLD/held"
    send "$1"
    touch "$HOLD/ping"
    e2e_wait_for 15 "the held program did not answer after SIG$1" test -e "$HOLD/pong"
    [[ ! -s $REPORT ]] || e2e_fail "one SIG$1 ended the busy program: $(<"$REPORT")"
    kill -s "$1" "$OSTRIK_PID"
    expect_end "status $2" "a second SIG$1"
    e2e_log "a busy program: one SIG$1 left it running, a second ended it with exit status $2"
}
