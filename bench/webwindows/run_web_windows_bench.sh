#!/usr/bin/env bash
# Runs the web window churn benchmark under a private Xvfb server (see ../run_on_xvfb.sh).
# usage: run_web_windows_bench.sh WEB-WINDOWS-BENCH [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The web engine's sandbox cannot run as root.
((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$here/../run_on_xvfb.sh" "${1:?usage: $0 WEB-WINDOWS-BENCH [ROUNDS]}" "${2:-100}"
