#!/usr/bin/env bash
# Runs a benchmark on the xcb platform of a private Xvfb server, with a home and a runtime
# folder of its own, inside a network namespace with only loopback when one can be made, so
# that nothing but local pages is reached.
# usage: run_on_xvfb.sh BENCH [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bench=$(realpath "${1:?usage: $0 BENCH [ARGUMENT...]}")
shift

if [[ ${OSTRIK_BENCH_ISOLATED:-} != 1 ]]; then
    isolated=(unshare --net)
    ((EUID == 0)) || isolated+=(--map-root-user)
    if "${isolated[@]}" true 2>/dev/null; then
        exec env OSTRIK_BENCH_ISOLATED=1 "${isolated[@]}" \
            sh -c 'ip link set lo up && exec "$@"' bench "$0" "$bench" "$@"
    fi
    echo "run_on_xvfb: no network namespace; running without one" >&2
fi

# shellcheck source-path=SCRIPTDIR source=../scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
xvfb_session
mkdir -m 700 "$XVFB_WORK/home"
export HOME=$XVFB_WORK/home
"$bench" "$@"
