#!/usr/bin/env bash
# Builds everything and runs every test; window tests get a virtual display
# when there is no real one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
ctest_args=(--test-dir "$build" -j "$(nproc)" --output-on-failure)
if [ -n "${DISPLAY:-}" ]; then
    ctest "${ctest_args[@]}"
else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest "${ctest_args[@]}"
fi
