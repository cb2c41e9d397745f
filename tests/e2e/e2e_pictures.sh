#!/usr/bin/env bash
# A picture file the program does not ship counts as missing: with a FIFO or a picture larger
# than the window in place of the window's backdrop, Ostrik still starts, shows its window
# without the backdrop and ends at a click on "Quit". Runs a copy of the program beside a copy
# of its pictures.
# usage: e2e_pictures.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

program=$E2E_WORK/program
mkdir "$program"
cp "$OSTRIK" "$program/ostrik"
cp -r "$PICTURES" "$program/resources"
backdrop=$program/resources/FONDO.png
OSTRIK=$program/ostrik

e2e_start_xvfb
for kind in fifo larger; do
    rm -f "$backdrop"
    case $kind in
    fifo) mkfifo "$backdrop" ;;
    # One pixel wider than the window, in a colour the window shows nowhere else.
    larger) convert -size 661x800 xc:'rgb(255,0,255)' "$backdrop" ;;
    esac
    e2e_launch_ostrik
    size=$(e2e_window_size)
    [[ $size == "660 800" ]] || e2e_fail "$kind: the window's client area is \"$size\""
    SHOT=$(e2e_screenshot "e2e_pictures-$kind")
    # The left edge of the window, where only the backdrop would paint.
    read -r _ _ r g b < <(pixels "$SHOT" 2 300 1 1)
    [[ "$r $g $b" != "255 0 255" ]] || e2e_fail "$kind: the larger backdrop is painted"
    e2e_log "$kind in place of the backdrop: the window shows without it (rgb($r,$g,$b) at its edge)"
    e2e_quit
done
e2e_log "passed"
