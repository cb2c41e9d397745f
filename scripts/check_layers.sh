#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, lowest first:
#   core <- platform <- widgets <- panels, windows <- main_window <- app
# panels and windows stand side by side: neither includes the other. The picture generator
# (tools/picgen) reads the control tables (*_layout.h), the captions they share with screen
# readers (*_captions.h), the platform and the core, nothing else of the program; the list of
# values for the accessibility test (tools/value_names) reads the tables and the core; the core
# tests read the core only. The libraries link in the same order, but
# all of them share one include folder, so only this check keeps an include from reaching up.
# usage: check_layers.sh [SOURCE-DIR]   Checks the files that list_sources.sh lists.
#        Exit status: 0 clean, 1 includes against the order found.
#        check_layers.sh --self-test   shows that the check catches them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What each folder may include, as folders or file patterns. Includes of other folders (Qt, the
# standard library, files beside the includer) are not the check's business.
declare -A may_include=(
    [core]="core"
    [platform]="core platform"
    [widgets]="core platform widgets"
    [panels]="core platform widgets panels"
    [windows]="core platform widgets windows"
    [main_window]="core platform widgets panels windows main_window"
    [app]="core platform widgets panels windows main_window app"
    [tools/picgen]="core platform panels/*_layout.h main_window/*_layout.h panels/*_captions.h main_window/*_captions.h"
    [tools/value_names]="core main_window/*_layout.h panels/*_layout.h"
    [tests/core]="core"
)
layers=(core platform widgets panels windows main_window app)

if [[ ${1:-} == --self-test ]]; then
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    # FILE INCLUDE EXPECTED-STATUS: FILE alone in a tree, including INCLUDE.
    cases=(
        "widgets/value_label.cpp main_window/principal.h 1"
        "platform/webview/plugin.cpp widgets/value_label.h 1"
        "core/rounding.cpp platform/pictures.h 1"
        "windows/about.cpp panels/parked_container.h 1"
        "panels/parked_container.cpp windows/about.h 1"
        "tools/picgen/main.cpp main_window/principal.h 1"
        "tools/picgen/main.cpp widgets/value_label.h 1"
        "tests/core/rounding_test.cpp platform/pictures.h 1"
        "widgets/value_label.cpp ../main_window/principal.h 1"
        "main_window/principal.cpp panels/parked_container.h 0"
        "main_window/principal.cpp windows/about.h 0"
        "app/main.cpp main_window/principal.h 0"
        "tools/picgen/main.cpp main_window/principal_layout.h 0"
        "tools/picgen/main.cpp platform/control_row.h 0"
        "widgets/value_label.cpp value_label.h 0"
        "tests/gui/navigation_test.cpp main_window/principal.h 0"
    )
    failed=0
    for case in "${cases[@]}"; do
        read -r file include expected <<<"$case"
        rm -rf "${dir:?}"/*
        mkdir -p "$dir/$(dirname "$file")"
        printf '#include "%s"\n' "$include" >"$dir/$file"
        status=0
        output=$(bash "$here/check_layers.sh" "$dir" 2>&1) || status=$?
        if ((status != expected)) || { ((expected == 1)) && [[ $output != *"$file:1:"* ]]; }; then
            echo "self-test: $file including $include gave status $status, not $expected:"
            echo "$output"
            failed=1
        fi
    done
    ((failed == 0)) || exit 1
    echo "self-test: the check reports includes against the order of the layers, and only those"
    exit 0
fi

cd "${1:-$here/..}"
mapfile -t files < <(bash "$here/list_sources.sh")

# Sets rule to the folder whose rule holds for FILE, or to nothing. It sets a variable rather than
# printing, so that no subshell is started per file and per include.
rule_of()
{
    local file=$1 folder
    rule=
    for folder in tools/picgen tools/value_names tests/core "${layers[@]}"; do
        if [[ $file == "$folder"/* ]]; then
            rule=$folder
            return
        fi
    done
}

checked=()
for file in "${files[@]}"; do
    rule_of "$file"
    if [[ -f $file && -n $rule ]]; then
        checked+=("$file")
    fi
done

found=0
while IFS=: read -r file line header; do
    # An include that climbs out of the includer's folder is read from where it lands.
    if [[ $header == ../* || $header == ./* ]]; then
        header=$(realpath -m --relative-to=. "$(dirname "$file")/$header")
    fi
    [[ $header == */* && " ${layers[*]} " == *" ${header%%/*} "* ]] || continue
    rule_of "$file"
    folder=$rule
    read -ra patterns <<<"${may_include[$folder]}"
    allowed=0
    for pattern in "${patterns[@]}"; do
        # shellcheck disable=SC2053 # the patterns are globs
        if [[ $header == $pattern || $header == "$pattern"/* ]]; then
            allowed=1
            break
        fi
    done
    if ((!allowed)); then
        echo "$file:$line: includes $header; $folder may include only ${may_include[$folder]}"
        found=1
    fi
done < <(((${#checked[@]} == 0)) ||
    grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${checked[@]}" |
    sed -E 's/^([^:]*):([0-9]+):[^"<]*["<]([^">]*)[">].*/\1:\2:\3/')

if ((found)); then
    echo "layers: includes against the order core <- platform <- widgets <- panels, windows" \
        "<- main_window <- app"
    exit 1
fi
echo "layers: the includes of ${#checked[@]} files follow the order of the layers"
