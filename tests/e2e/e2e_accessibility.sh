#!/usr/bin/env bash
# What a screen reader finds in the window. Ostrik runs beside the accessibility bus of
# at-spi2-core, with accessibility turned on before it starts as a reader turns it on, and a
# client of that bus (a11y_client.py, which holds what each page must read) reads every page
# at 120 BPM: the controls' roles, names and checked states, each value's name with its
# caption, and the reading order. The tempo is typed while a keystroke listener holds every
# key, as a reader's does. Pages, families, modes and octaves are chosen through their
# accessible actions, and one value's Copy action copies what a click on it copies. A choice
# tells a listening reader of the values and checked states it changes, and a reader that keeps what it has read
# (libatspi's cache, as Orca's) reads the reverb page whole after reviewing the compressor page.
# The tempo field is read piece by piece as well (by character, word, sentence and line), as a
# reader moving through it reads it: every question must come back at once.
# usage: e2e_accessibility.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# Debian's own python, for which python3-pyatspi is made.
PYTHON=/usr/bin/python3
CLIENT=$(dirname "$0")/a11y_client.py
# The values the control tables put on each page, as the build lists them beside the program
# (tools/value_names): the client expects each where the tables put it.
export OSTRIK_VALUE_NAMES=${OSTRIK_VALUE_NAMES:-$(dirname "$OSTRIK")/generated/value_names.tsv}
[[ -f $OSTRIK_VALUE_NAMES ]] || e2e_fail "no list of values at $OSTRIK_VALUE_NAMES: build ostrik"
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
[[ -x $BUS_LAUNCHER ]] || e2e_fail "at-spi2-core is not installed (run scripts/setup.sh)"
"$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null ||
    e2e_fail "python3-pyatspi is not installed (run scripts/setup.sh)"

# a11y COMMAND ARGUMENT...: the client, ended after 60 s (it gives up waiting after 30).
a11y()
{
    timeout 60 "$PYTHON" "$CLIENT" "$@"
}

# a11y_status Get|Set NAME [true|false]: reads, or sets, a property of org.a11y.Status, which
# the bus launcher keeps on the session bus.
a11y_status()
{
    timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        "org.freedesktop.DBus.Properties.$1" string:org.a11y.Status "string:$2" \
        ${3:+"variant:boolean:$3"}
}

# a11y_bus_launched: true once the launcher owns its name on the session bus. Asked without
# starting it: the session bus would start a launcher of its own on a call to that name.
a11y_bus_launched()
{
    timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# start_accessibility_bus: starts the launcher of the accessibility bus on the session bus, as
# a desktop session does (the bus and its registry come up beside it, their sockets in the
# runtime folder), and turns accessibility on as a screen reader does.
start_accessibility_bus()
{
    mkdir -m 700 "$E2E_WORK/runtime"
    e2e_start_helper a11y-bus env XDG_RUNTIME_DIR="$E2E_WORK/runtime" "$BUS_LAUNCHER"
    e2e_wait_for 15 "the accessibility bus launcher is not on the session bus" a11y_bus_launched
    a11y_status Set IsEnabled true >/dev/null
    a11y_status Get IsEnabled | grep -q 'boolean true' || e2e_fail "accessibility is not enabled"
    e2e_log "the accessibility bus is up, accessibility enabled"
}

# expect_page NOTE-PAGE TAB-PAGE: the window reads (30 s at most) as the client's note page
# NOTE-PAGE over its tab page TAB-PAGE.
expect_page()
{
    local tree=$E2E_ARTIFACTS/$E2E_NAME.tree.txt
    a11y expect "$1" "$2" "$tree" ||
        e2e_fail "the window does not read as the $1 note page over the $2 page (as read: $tree)"
    e2e_log "reads as the $1 note page over the $2 page"
}

# press ROLE NAME [ACTION]: does the action ACTION (the first one unless told) of the object
# on the screen whose role matches the regular expression ROLE and whose name is NAME.
press()
{
    a11y act "$@" || e2e_fail "could not do ${3:-the first action} of the $1 \"$2\""
    e2e_log "the $1 \"$2\": ${3:-its first action} done"
}

# hear ROLE NAME NEW-NAME...: does the first action of the object on the screen whose role
# matches ROLE and whose name is NAME, and waits until objects on the screen have told readers
# that their names changed, and then read NEW-NAME... ("[checked] NAME", "[unchecked] NAME": that
# the object named NAME told that its checked state changed to that).
hear()
{
    a11y hear "$@" || e2e_fail "the $1 \"$2\": no change told for ${*:3}"
    e2e_log "the $1 \"$2\": told ${*:3}"
}

# start_reader_keys: starts a screen reader's keystroke listener (a11y_client.py hold-keys)
# that takes 0.15 s over each key, and waits until Qt holds the keys for it. Qt learns of the
# listener a moment after it has registered; from then on it holds each key until the
# listener has answered, or for 0.1 s at most.
start_reader_keys()
{
    HEARD=$E2E_ARTIFACTS/$E2E_NAME.keys.log
    e2e_start_helper keys "$PYTHON" "$CLIENT" hold-keys 0.15
    READER_KEYS=${E2E_HELPERS[-1]}
    e2e_wait_for 30 "the keystroke listener did not register" grep -qx listening "$HEARD"
    e2e_wait_for 30 "no key reaches the keystroke listener" shift_heard
    e2e_log "a keystroke listener holds every key"
}

# shift_heard: presses Shift and waits (5 s at most) until the listener has answered for its
# press and its release: then it owes no answer that could let a later key go early.
shift_heard()
{
    e2e_key shift
    local deadline=$((SECONDS + 5))
    until grep -q '^release ' "$HEARD"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# read_pieces ROLE NAME TEXT: a reader reads the object on the screen whose role matches ROLE
# and whose name is NAME, once it holds TEXT, piece by piece: the text at, before and after
# every offset, by character, word, sentence and line, each answered at once. Orca asks so for
# the word past the last one after Home, Ctrl+Right in the tempo field.
read_pieces()
{
    a11y read-pieces "$@" ||
        e2e_fail "the $1 \"$2\" does not answer at once for every piece of \"$3\""
    e2e_log "the $1 \"$2\" answers at once for every piece of \"$3\""
}

# stop_reader_keys: ends the keystroke listener (the last helper started). With no client
# listening for events any more, Qt holds no key.
stop_reader_keys()
{
    stop_child "$READER_KEYS"
    unset 'E2E_HELPERS[-1]'
    e2e_log "the keystroke listener ended"
}

e2e_start_xvfb
start_accessibility_bus
e2e_launch_ostrik -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY --

# The field has the keyboard focus from the start. While a reader holds each key, Return
# typed quickly after the digits calculates with all of them. The four keys go out 20 ms
# apart in one stroke, within the 0.1 s for which Qt holds the first of them: a Return that
# overtook the digits would calculate with fewer and show the range error.
start_reader_keys
e2e_key 1 2 0 Return
expect_page straight compressor
stop_reader_keys
read_pieces text "Tempo, BPM" 120

# A value's Copy action and a click on the value copy the same.
quarter="1/4 Quarter, 500 ms"
e2e_set_clipboard none
press label "$quarter" Copy
e2e_wait_clipboard 500
e2e_set_clipboard none
read -r x y < <(a11y centre label "$quarter") || e2e_fail "\"$quarter\" has no place on the screen"
xdo mousemove "$x" "$y" click --delay 0 1
e2e_wait_clipboard 500
e2e_log "\"$quarter\" copies 500 by its action and by a click at $x,$y"

# A reader that keeps what it has read, as Orca keeps libatspi's cache, reviews the compressor
# page, then reads the reverb page whole once it is chosen.
a11y review-after Reverb reverb ||
    e2e_fail "a reader that reviewed the compressor page does not read the reverb page whole"
e2e_log "a reader that reviewed the compressor page reads the reverb page whole"
expect_page straight reverb
hear "radio button" "Very Slow" "Reverb decay 1/1 Whole, 1750 ms" \
    "Reverb decay 1/8 Eighth, NO DATA!"
expect_page straight reverb-very-slow

press "page tab" Frequencies
expect_page straight frequencies
press "radio button" "Octave 1"
expect_page straight frequencies-octave-1

press "page tab" Harmonics
expect_page straight harmonics
# A new family changes values on the page shown and on the note page that it brings, whose
# values say their family, and the family's radio button tells that it is checked, the
# straight one that it is not.
press "page tab" Compressor
hear "radio button" Dotted "1/4 Quarter dotted, 750 ms" "Attack 1/256, 11.72 ms" \
    "[checked] Dotted" "[unchecked] Normal"
press "page tab" Harmonics
expect_page dotted harmonics
# Calculate shows the straight family again, and its radio button tells so.
hear "push button" Calculate "[checked] Normal" "[unchecked] Dotted"

e2e_quit
e2e_log "passed"
