#!/usr/bin/env bash
# Installs what is missing, builds Ostrik three times and runs every test:
#   build/       optimised build: unit (core), GUI (gui), lint and end-to-end (e2e) tests;
#   build-asan/  AddressSanitizer + UndefinedBehaviorSanitizer build: unit, GUI and web view
#                tests, and the end-to-end tests of signals (label sanitize);
#   build-clang/ the whole tree built by clang, warnings as errors: unit tests.
# Every test runs inside a network namespace whose only interface is loopback.
# Exits non-zero if a build or any test fails. Screenshots: build/test-artifacts/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
jobs=$(nproc)

./scripts/setup.sh

# isolated COMMAND...: runs COMMAND in a new network namespace with only loopback up.
if ((EUID == 0)); then
    netns=(unshare --net)
else
    netns=(unshare --net --map-root-user)
fi
isolated()
{
    "${netns[@]}" sh -c 'ip link set lo up && exec "$@"' isolated "$@"
}
if ! isolated true; then
    echo "test: cannot make a network namespace with '${netns[*]}'." \
        "The GUI and end-to-end tests must run without network: run this as root, or allow" \
        "unprivileged user namespaces (sysctl kernel.unprivileged_userns_clone=1)." >&2
    exit 2
fi

cmake --preset release
cmake --build --preset release -j "$jobs"
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan -j "$jobs"
cmake --preset clang
cmake --build --preset clang -j "$jobs"

failed=()
echo "=== tests of build/: unit, GUI, lint, end-to-end"
isolated ctest --preset release -j "$jobs" || failed+=("build/")

echo "=== tests of build-asan/: unit, GUI, web view and signals under AddressSanitizer and UndefinedBehaviorSanitizer"
isolated env \
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1 \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizer.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset asan-ubsan -j "$jobs" || failed+=("build-asan/")

echo "=== tests of build-clang/: unit tests of the build made by clang"
isolated ctest --preset clang -j "$jobs" || failed+=("build-clang/")

if ((${#failed[@]} > 0)); then
    echo "test: FAILED in ${failed[*]} (screenshots and logs: build/test-artifacts/)" >&2
    exit 1
fi
echo "test: every test passed (screenshots: build/test-artifacts/)"
