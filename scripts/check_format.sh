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

unformatted=()
checked=0
for file in "${files[@]}"; do
    [[ -f $file ]] || continue
    checked=$((checked + 1))
    if ! timeout 60 clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done

if ((${#unformatted[@]} > 0)); then
    echo "format_check: ${#unformatted[@]} of $checked files differ from .clang-format" \
        "(fix with: clang-format -i FILE):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "format_check: all $checked files follow .clang-format"
