#!/usr/bin/env bash
# Builds the program and starts it in the current directory (its log file
# zenna_log.log is written there).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
exec "$build/bin/kx_configtool"
