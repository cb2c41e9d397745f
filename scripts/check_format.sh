#!/usr/bin/env bash
# Checks every C++ file of the project (.h, .cpp known to git, tracked or not ignored) against
# .clang-format without changing it, and lists the files that clang-format would change.
# usage: check_format.sh [SOURCE-DIR]   Exit status: 0 clean, 1 files to format, 77 no clang-format.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

if ! command -v clang-format >/dev/null; then
    echo "format_check: clang-format is not installed; skipped"
    exit 77
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' |
        grep -Ev '^build[^/]*/' | sort -u)
else
    mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
        -print | sed 's|^\./||' | sort)
fi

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
