#!/usr/bin/env bash
# Start-up benchmark: times Ostrik and the floor program (the smallest Qt Widgets program with
# a window of the same size) from exec to their first painted frame and reads their peak
# memory (VmHWM) at that moment, RUNS times each (default 10), under a private Xvfb server.
# Prints the medians side by side with Ostrik's ratios against the floor (the goal is 1.3x at
# most on both) and whether Ostrik maps the Qt WebEngine library at start-up.
#
# usage: run_startup_bench.sh OSTRIK FLOOR [RUNS]
# The frame probe is looked for beside FLOOR (startup_frame_probe) or in $OSTRIK_FRAME_PROBE.
set -euo pipefail

if (($# < 2 || $# > 3)); then
    echo "usage: $0 OSTRIK FLOOR [RUNS]" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../../scripts/xvfb.sh
source "$here/../../scripts/xvfb.sh"

ostrik=$(realpath "$1")
floor=$(realpath "$2")
runs=${3:-10}
probe=${OSTRIK_FRAME_PROBE:-$(dirname "$floor")/startup_frame_probe}
for program in "$ostrik" "$floor" "$probe"; do
    [[ -x $program ]] || {
        echo "run_startup_bench: $program is not an executable" >&2
        exit 2
    }
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || {
    echo "run_startup_bench: RUNS must be a positive number" >&2
    exit 2
}

work=$(mktemp -d)
cleanup()
{
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

# -br: a black root window, which an unpainted window shows through (see the frame probe).
xvfb_start "$work/xvfb.log" -br
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# measure NAME WINDOW-TITLE PROGRAM: one run; appends the probe's line to $work/NAME.txt.
measure()
{
    local line
    if ! line=$(timeout 45 "$probe" --timeout 30 --log "$work/$1.log" "$2" "$3"); then
        echo "run_startup_bench: no first frame from $3; its output:" >&2
        tail -n 20 "$work/$1.log" >&2
        exit 1
    fi
    echo "$line" >>"$work/$1.txt"
}

# One discarded run each to warm the file cache, then the two programs alternate.
measure warmup Ostrik "$ostrik"
measure warmup Floor "$floor"
for ((run = 1; run <= runs; run++)); do
    measure ostrik Ostrik "$ostrik"
    measure floor Floor "$floor"
done

# median NAME KEY: the median of the values of KEY=value in $work/NAME.txt.
median()
{
    tr ' ' '\n' <"$work/$1.txt" | sed -n "s/^$2=//p" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ostrik_ms=$(median ostrik ms)
floor_ms=$(median floor ms)
ostrik_kb=$(median ostrik vmhwm_kb)
floor_kb=$(median floor vmhwm_kb)
webengine=no
grep -q 'webengine=yes' "$work/ostrik.txt" && webengine=yes

echo "Start-up to first painted frame, median of $runs runs (Xvfb $DISPLAY)"
awk -v om="$ostrik_ms" -v fm="$floor_ms" -v ok="$ostrik_kb" -v fk="$floor_kb" 'BEGIN {
    printf "%-22s %12s %12s %8s %6s\n", "", "ostrik", "floor", "ratio", "goal"
    printf "%-22s %12.1f %12.1f %8.2f %6s\n", "first frame (ms)", om, fm, om / fm, (om / fm <= 1.3) ? "met" : "MISSED"
    printf "%-22s %12d %12d %8.2f %6s\n", "peak memory (VmHWM kB)", ok, fk, ok / fk, (ok / fk <= 1.3) ? "met" : "MISSED"
}'
echo "goal: ostrik within 1.3x of the floor on both"
echo "webengine mapped: $webengine"
