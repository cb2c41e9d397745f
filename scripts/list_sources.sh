#!/usr/bin/env bash
# Lists the project's C++ files (.h, .cpp) that git knows, tracked or not ignored, one a line and
# relative to the current folder; outside a git work tree, every such file below it. Build folders
# (build*/) are left out.
set -euo pipefail
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' |
        { grep -Ev '^build[^/]*/' || true; } | sort -u
else
    find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
        sed 's|^\./||' | sort
fi
