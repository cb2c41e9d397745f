#!/usr/bin/env bash
# Runs the web window churn benchmark under a private Xvfb server, inside a network namespace
# with only loopback when one can be made, so that nothing but the local page is reached.
# usage: run_web_windows_bench.sh WEB-WINDOWS-BENCH [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bench=$(realpath "${1:?usage: $0 WEB-WINDOWS-BENCH [ROUNDS]}")
rounds=${2:-100}

if [[ ${OSTRIK_BENCH_ISOLATED:-} != 1 ]]; then
    isolated=(unshare --net)
    ((EUID == 0)) || isolated+=(--map-root-user)
    if "${isolated[@]}" true 2>/dev/null; then
        exec env OSTRIK_BENCH_ISOLATED=1 "${isolated[@]}" \
            sh -c 'ip link set lo up && exec "$@"' bench "$0" "$bench" "$rounds"
    fi
    echo "run_web_windows_bench: no network namespace; running without one" >&2
fi

# shellcheck source-path=SCRIPTDIR source=../../scripts/xvfb.sh
source "$here/../../scripts/xvfb.sh"
work=$(mktemp -d)
cleanup()
{
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

xvfb_start "$work/xvfb.log"
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home QT_QPA_PLATFORM=xcb
# The web engine's sandbox cannot run as root.
((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
"$bench" "$rounds"
