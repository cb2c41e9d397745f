#!/usr/bin/env bash
# Start-up benchmark: times Ostrik and three plain Qt floors from exec to their first painted
# frame and reads their peak memory (VmHWM) at that moment, under a private Xvfb server.
# Each round runs the four programs once, in turn, so that every Ostrik run is paired with a
# run of each floor made under the same conditions; the ratios are taken per round and
# reported by their quartiles (lower quartile / median / upper quartile) and the number of
# rounds. The floors (startup_floor):
#   label    a window with one text label: the goal is Ostrik's first frame within 1.15x of
#            it at the median and 1.25x at the upper quartile, and its peak memory within
#            1.15x at the median;
#   bare     an empty window;
#   widgets  plain Qt widgets in the places of Ostrik's controls, with its pictures.
# Also tells whether Ostrik maps the Qt WebEngine library at start-up.
#
# usage: run_startup_bench.sh OSTRIK FLOOR PICTURE-FOLDER [ROUNDS]   (default 60 rounds)
# The build's target passes ROUNDS from the environment:
#   ROUNDS=100 cmake --build build --target bench_startup
# The frame probe is looked for beside FLOOR (startup_frame_probe) or in $OSTRIK_FRAME_PROBE.
set -euo pipefail

if (($# < 3 || $# > 4)); then
    echo "usage: $0 OSTRIK FLOOR PICTURE-FOLDER [ROUNDS]" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../../scripts/xvfb.sh
source "$here/../../scripts/xvfb.sh"

ostrik=$(realpath "$1")
floor=$(realpath "$2")
pictures=$(realpath "$3")
rounds=${4:-60}
probe=${OSTRIK_FRAME_PROBE:-$(dirname "$floor")/startup_frame_probe}
for program in "$ostrik" "$floor" "$probe"; do
    [[ -x $program ]] || {
        echo "run_startup_bench: $program is not an executable" >&2
        exit 2
    }
done
[[ $rounds =~ ^[1-9][0-9]*$ ]] || {
    echo "run_startup_bench: ROUNDS must be a positive number" >&2
    exit 2
}

# The root is black (xvfb_start), which an unpainted window shows through (see the frame probe).
xvfb_session
work=$XVFB_WORK
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# measure NAME WINDOW-TITLE PROGRAM [ARGS...]: one run; appends "ms kB" to $work/NAME.txt
# and the probe's whole line to $work/NAME.log.
measure()
{
    local name=$1 title=$2 line
    shift 2
    if ! line=$(timeout 45 "$probe" --timeout 30 --log "$work/$name.out" "$title" "$@"); then
        echo "run_startup_bench: no first frame from $*; its output:" >&2
        tail -n 20 "$work/$name.out" >&2
        exit 1
    fi
    echo "$line" >>"$work/$name.log"
    local ms=${line#*ms=} kb=${line#*vmhwm_kb=}
    echo "${ms%% *} ${kb%% *}" >>"$work/$name.txt"
}

run_all()
{
    measure ostrik Ostrik "$ostrik"
    measure label Label "$floor" label
    measure bare Bare "$floor" bare
    measure widgets Widgets "$floor" widgets "$pictures"
}

# One discarded round to warm the file cache.
run_all
rm -f "$work"/*.txt "$work"/*.log
for ((round = 1; round <= rounds; round++)); do
    run_all
done

# quartiles FILE COLUMN: lower quartile, median and upper quartile of a column of numbers,
# each interpolated between the two values around it.
quartiles()
{
    awk -v c="$2" '{ print $c }' "$1" | sort -g |
        awk 'function at(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
             { v[NR] = $1 } END { v[NR + 1] = v[NR]; print at(0.25), at(0.5), at(0.75) }'
}

# ratios FLOOR COLUMN: the quartiles of Ostrik's per-round ratio against FLOOR.
ratios()
{
    paste -d' ' "$work/ostrik.txt" "$work/$1.txt" | awk -v c="$2" '{ print $c / $(c + 2) }' >"$work/ratio"
    quartiles "$work/ratio" 1
}

echo "Start-up to first painted frame and peak memory over $rounds paired rounds (Xvfb $DISPLAY)"
echo "Each column: lower quartile, median, upper quartile."
printf '%-10s %26s %26s\n' "" "first frame ms" "VmHWM kB"
for name in ostrik label bare widgets; do
    read -r t0 t1 t2 <<<"$(quartiles "$work/$name.txt" 1)"
    read -r m0 m1 m2 <<<"$(quartiles "$work/$name.txt" 2)"
    printf '%-10s %8.1f %8.1f %8.1f %8.0f %8.0f %8.0f\n' "$name" "$t0" "$t1" "$t2" "$m0" "$m1" "$m2"
done
echo
echo "Ostrik's ratio to each floor, taken per round, over $rounds rounds:"
printf '%-10s %26s %26s\n' "" "first frame" "peak memory"
verdict=met
for name in label bare widgets; do
    read -r a0 a1 a2 <<<"$(ratios "$name" 1)"
    read -r b0 b1 b2 <<<"$(ratios "$name" 2)"
    printf '%-10s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f\n' "$name" "$a0" "$a1" "$a2" "$b0" "$b1" "$b2"
    if [[ $name == label ]]; then
        awk -v t="$a1" -v u="$a2" -v m="$b1" 'BEGIN { exit !(t <= 1.15 && u <= 1.25 && m <= 1.15) }' ||
            verdict=MISSED
    fi
done
echo "goal against the one-label window: first frame at most 1.15 at the median and 1.25 at the"
echo "upper quartile, peak memory at most 1.15 at the median, over at least 60 rounds: $verdict"
((rounds >= 60)) || echo "(only $rounds rounds: too few to decide)"
webengine=no
grep -q 'webengine=yes' "$work/ostrik.log" && webengine=yes
echo "webengine mapped at start-up: $webengine"
