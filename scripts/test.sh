#!/usr/bin/env bash
# Builds everything and runs every test; window tests get a virtual display
# when there is no real one.
#   ./scripts/test.sh              the normal build, in ${BUILD_DIR:-build}
#   ./scripts/test.sh --sanitize   built with AddressSanitizer and
#                                  UndefinedBehaviorSanitizer, in
#                                  ${BUILD_DIR:-build-sanitize}
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
    export BUILD_DIR="${BUILD_DIR:-$root/build-sanitize}"
    cmake_args=(-DZENNA_SANITIZE=ON -DZENNA_BUILD_BENCH=OFF)
    # The system libraries under the toolkit keep process-lifetime caches,
    # which the suppressions leave out of the leak report. The short stack
    # keeps the project's own frames in view: deeper, a leak made in one of
    # its handlers would also show the toolkit's frames below, which the
    # suppressions match.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:malloc_context_size=10"
    export LSAN_OPTIONS="suppressions=$root/tests/leak_suppressions.txt:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1"
elif [ -n "${1:-}" ]; then
    echo "usage: $0 [--sanitize]" >&2
    exit 2
fi
build="${BUILD_DIR:-$root/build}"

BUILD_DIR="$build" "$root/scripts/build.sh" "${cmake_args[@]}"
ctest_args=(--test-dir "$build" -j "$(nproc)" --output-on-failure)
if [ -n "${DISPLAY:-}" ]; then
    ctest "${ctest_args[@]}"
else
    # Without -noreset the server resets whenever its last client leaves, and a
    # test that connects at that moment cannot start the toolkit.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest "${ctest_args[@]}"
fi
