#!/usr/bin/env bash
# Fails when the picture generator (tools/picgen) depends on a header of a class that handles
# events. The generator reads the control tables, which must stay data: a change to a window's or
# a panel's class must neither recompile it nor paint the pictures again. The rule, on the headers
# its objects were compiled with as the build recorded them (ninja's deps log): no header of the
# project declares Q_OBJECT, and no header of Qt Widgets is among them (every control, host and
# handler of the program is a widget; the generator paints with Qt GUI alone).
# usage: check_picgen_deps.sh BUILD-DIR SOURCE-DIR   after the generator is built
#        Exit status: 0 clean, 1 such headers found or no dependencies recorded (the generator
#        not built yet, or not by Ninja).
#        NINJA names the ninja program (default: ninja).
#        check_picgen_deps.sh --self-test   shows that the check catches them; CXX names the
#        compiler it preprocesses with (default: c++).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ninja=${NINJA:-ninja}

if [[ ${1:-} == --self-test ]]; then
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    # A project tree whose generator source includes one table header, which includes the planted
    # header; another target of the same build includes every bad header, and must not count.
    # Qt's folders are stand-ins: only their names matter to the check.
    # PLANTED EXPECTED-STATUS HEADER-THE-REPORT-NAMES
    cases=(
        '"platform/control_row.h" 0 -'
        '<QImage> 0 -'
        '"panels/panel.h" 1 panels/panel.h'
        '"widgets/label.h" 1 widgets/label.h'
        '<QLabel> 1 panels/demo_layout.h'
        '"../widgets/label.h" 1 panels/demo_layout.h'
        'unbuilt 1 -'
    )
    failed=0
    for case in "${cases[@]}"; do
        read -r planted expected named <<<"$case"
        rm -rf "${dir:?}"/*
        src=$dir/src
        qt=$dir/qt
        mkdir -p "$src"/{tools/picgen,panels,platform,widgets,app} "$qt"/{QtCore,QtGui,QtWidgets} \
            "$dir/build"
        printf '#pragma once\nstruct ControlRow {};\n' >"$src/platform/control_row.h"
        printf '#pragma once\n#include <QObject>\nclass Panel : public QObject\n{\n%s\n};\n' \
            '    Q_OBJECT' >"$src/panels/panel.h"
        printf '#pragma once\n#include <QLabel>\n' >"$src/widgets/label.h"
        printf '#pragma once\n#include %s\n' "$([[ $planted == unbuilt ]] || echo "$planted")" \
            >"$src/panels/demo_layout.h"
        printf '#include "panels/demo_layout.h"\n' >"$src/tools/picgen/main.cpp"
        printf '#include "panels/panel.h"\n#include "widgets/label.h"\n' >"$src/app/main.cpp"
        # Qt's own QObject declares Q_OBJECT: only the project's headers are judged.
        printf 'class QObject\n{\n    Q_OBJECT\n};\n' >"$qt/QtCore/QObject"
        touch "$qt/QtGui/QImage" "$qt/QtWidgets/QLabel"
        cat >"$dir/build/build.ninja" <<EOF
qt = -isystem $qt/QtCore -isystem $qt/QtGui -isystem $qt/QtWidgets
rule cxx
  command = ${CXX:-c++} -E -MD -MF \$out.d -I$src \$qt \$in -o \$out
  deps = gcc
  depfile = \$out.d
build tools/CMakeFiles/ostrik_picgen.dir/picgen/main.cpp.o: cxx $src/tools/picgen/main.cpp
build app/CMakeFiles/ostrik.dir/main.cpp.o: cxx $src/app/main.cpp
EOF
        if [[ $planted != unbuilt ]] && ! "$ninja" -C "$dir/build" >/dev/null; then
            echo "self-test: the stand-in build including $planted failed"
            failed=1
            continue
        fi
        status=0
        output=$(bash "$here/check_picgen_deps.sh" "$dir/build" "$src" 2>&1) || status=$?
        if ((status != expected)) || [[ $named != - && $output != *"$named:"* ]]; then
            echo "self-test: the generator's table including $planted gave status $status," \
                "not $expected, or did not name $named:"
            echo "$output"
            failed=1
        fi
    done
    ((failed == 0)) || exit 1
    echo "self-test: the check reports the generator's headers of event-handling classes," \
        "and only those"
    exit 0
fi

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
if [[ ! -f $build/build.ninja ]]; then
    echo "picgen deps: $build is not a Ninja build; its dependencies are not recorded"
    exit 1
fi

# Every file the generator's objects were compiled with, as absolute paths.
mapfile -t deps < <("$ninja" -C "$build" -t deps |
    awk '/^[^ \t]/ { ours = ($1 ~ /(^|\/)ostrik_picgen\.dir\//) }
         ours && /^[ \t]/ { print $1 }' |
    while read -r path; do
        [[ $path == /* ]] || path=$build/$path
        echo "$path"
    done | sort -u)
if ((${#deps[@]} == 0)); then
    echo "picgen deps: $build records no dependencies of the picture generator; build it first"
    exit 1
fi

ours=()
widgets_dir=
for path in "${deps[@]}"; do
    if [[ $path == "$source"/* ]]; then
        ours+=("$path")
    elif [[ -z $widgets_dir && $path == */QtWidgets/* ]]; then
        widgets_dir=${path%%/QtWidgets/*}/QtWidgets
    fi
done

# The names that FILE includes between OPEN and CLOSE: < > or " ".
included()
{
    local open=$1 close=$2 file=$3
    sed -nE "s/^[[:space:]]*#[[:space:]]*include[[:space:]]*$open([^$close]*)$close.*/\1/p" "$file"
}

# Why each of them counts as a header of an event-handling class, if it does: it declares a
# Q_OBJECT class or includes a header of Qt Widgets, or it includes a header that counts.
declare -A why=()
for header in "${ours[@]}"; do
    name=${header#"$source"/}
    if grep -qE '^[[:space:]]*Q_OBJECT\b' "$header"; then
        why[$name]="declares a Q_OBJECT class"
        continue
    fi
    [[ -n $widgets_dir ]] || continue
    while read -r include; do
        if [[ $include == QtWidgets/* || -e $widgets_dir/$include ]]; then
            why[$name]="includes <$include>, a header of Qt Widgets"
            break
        fi
    done < <(included '<' '>' "$header")
done
if [[ -n $widgets_dir ]] && ((${#why[@]} == 0)); then
    echo "picgen deps: the generator reaches the headers of Qt Widgets in $widgets_dir"
    exit 1
fi
grew=1
while ((grew)); do
    grew=0
    for header in "${ours[@]}"; do
        name=${header#"$source"/}
        [[ -z ${why[$name]:-} ]] || continue
        while read -r include; do
            [[ -n ${why[$include]:-} ]] ||
                include=$(realpath -m --relative-to="$source" "$(dirname "$header")/$include")
            if [[ -n ${why[$include]:-} ]]; then
                why[$name]="includes \"$include\""
                grew=1
                break
            fi
        done < <(included '"' '"' "$header")
    done
done

found=0
for header in "${ours[@]}"; do
    name=${header#"$source"/}
    if [[ -n ${why[$name]:-} ]]; then
        echo "$name: ${why[$name]}"
        found=1
    fi
done
if ((found)); then
    echo "picgen deps: the picture generator depends on headers of classes that handle events;" \
        "the control tables may include data only"
    exit 1
fi
echo "picgen deps: the ${#ours[@]} files of the project that the picture generator reads are data"
