#!/usr/bin/env bash
# Builds the program and starts it in the current directory (its log file
# zenna_log.log is written there).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
program="$build/bin/kx_configtool"
if [ ! -x "$program" ]; then
    echo "Built the libraries and the resource store; the program itself is not part of the build yet."
    exit 0
fi
exec "$program"
