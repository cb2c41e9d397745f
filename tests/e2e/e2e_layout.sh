#!/usr/bin/env bash
# The window as a person sees it: the header with the logo, the tempo field in its blue frame,
# the note table and the compressor page stand where they are laid out. Pixels of the
# screenshot are compared with the pictures the program ships and with the colours of the
# value labels, so a picture or a label that lands elsewhere fails the test.
# usage: e2e_layout.sh OSTRIK-EXECUTABLE
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

PICTURES=$(dirname "$OSTRIK")/resources

# pixels FILE X Y W H: prints "x y r g b" for every opaque pixel of a region.
pixels()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- \
        | awk -v ox="$2" -v oy="$3" -F'[ ,:()]+' '
            NR > 1 && ($6 !~ /^[0-9]+$/ || $6 == 255) { print $1 + ox, $2 + oy, $3, $4, $5 }'
}

# expect_ink NAME X Y W H R G B: the region of the screenshot holds a pixel within 60 of
# the colour (a label's text drawn in its colour).
expect_ink()
{
    local name=$1 best
    best=$(pixels "$SHOT" "$2" "$3" "$4" "$5" | awk -v r="$6" -v g="$7" -v b="$8" '
        { d = ($3-r)^2 + ($4-g)^2 + ($5-b)^2; if (min == "" || d < min) min = d }
        END { print int(sqrt(min)) }')
    ((best <= 60)) || e2e_fail "$name: no pixel near rgb($6,$7,$8) in $4x$5+$2+$3 (closest $best)"
    e2e_log "$name drawn in its colour (distance $best)"
}

# expect_picture NAME PICTURE PX PY W H DX DY: the darkest pixel of a region of a picture
# (its caption ink) shows at the same place of the screenshot, the picture drawn at DX, DY.
expect_picture()
{
    local name=$1 png=$PICTURES/$2.png x y r g b sr sg rb
    read -r x y r g b < <(pixels "$png" "$3" "$4" "$5" "$6" | sort -n -k3 -k4 -k5 | head -n 1)
    read -r _ _ sr sg rb < <(pixels "$SHOT" $((x + $7)) $((y + $8)) 1 1)
    local d=$(((sr - r) ** 2 + (sg - g) ** 2 + (rb - b) ** 2))
    ((d <= 900)) || e2e_fail "$name: rgb($sr,$sg,$rb) at $((x + $7)),$((y + $8)), expected rgb($r,$g,$b) from $2"
    e2e_log "$name: $2 drawn in place"
}

e2e_start_ostrik
SHOT=$(e2e_screenshot e2e_layout)

# Pictures: the window backdrop, the logo, the note table and the compressor page.
expect_picture "header" FONDO 300 20 140 50 0 0
expect_picture "footer" FONDO 250 765 300 30 0 0
expect_picture "logo" Principal_60 5 5 40 40 20 7
expect_picture "note table" FondoTAB01 10 30 130 25 22 143
expect_picture "compressor page" FondoTABComp 5 25 60 25 132 459

# The tempo field's frame and the value labels, in their laid-out colours.
expect_ink "tempo frame" 448 30 1 20 29 130 175
expect_ink "Redonda_MS_" 187 210 100 20 1 36 181
expect_ink "Ataque1" 208 521 100 20 1 37 191
expect_ink "Hold4" 423 729 100 20 1 36 181
expect_ink "Version_TXT" 582 772 58 20 203 203 203

e2e_quit
e2e_log "passed"
