#!/usr/bin/env bash
# Checks every C++ file of the project (.h, .cpp known to git, tracked or not ignored) against
# .clang-format without changing it, and lists the files that clang-format would change.
# usage: check_format.sh [SOURCE-DIR]   Exit status: 0 clean, 1 files to format, 77 no clang-format.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "${1:-$here/..}"

if ! command -v clang-format >/dev/null; then
    echo "format_check: clang-format is not installed; skipped"
    exit 77
fi

mapfile -t files < <(bash "$here/list_sources.sh")

existing=()
for file in "${files[@]}"; do
    if [[ -f $file ]]; then
        existing+=("$file")
    fi
done
checked=${#existing[@]}

# One run over every file: starting clang-format once per file cost most of the check's time.
# It names each file it would change in its diagnostics ("FILE:LINE:COLUMN: error: ...").
unformatted=()
status=0
output=$( ((checked == 0)) || timeout 300 clang-format --dry-run --Werror "${existing[@]}" 2>&1) ||
    status=$?
mapfile -t unformatted < <(printf '%s\n' "$output" |
    sed -nE 's/^(.+):[0-9]+:[0-9]+: (error|warning): code should be clang-formatted.*/\1/p' |
    sort -u)
if ((status != 0 && ${#unformatted[@]} == 0)); then
    echo "format_check: clang-format failed (status $status):"
    printf '%s\n' "$output"
    exit 1
fi

if ((${#unformatted[@]} > 0)); then
    echo "format_check: ${#unformatted[@]} of $checked files differ from .clang-format" \
        "(fix with: clang-format -i FILE):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "format_check: all $checked files follow .clang-format"
