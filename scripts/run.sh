#!/usr/bin/env bash
# Installs what is missing, builds Ostrik in build/ and starts it. Installs nothing of Ostrik's.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

./scripts/setup.sh
cmake --preset release
cmake --build --preset release --target ostrik -j "$(nproc)"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
        "the program is built at build/ostrik" >&2
    exit 1
fi
exec ./build/ostrik
