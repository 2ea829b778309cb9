#!/usr/bin/env bash
# Runs a test binary on an X display of its own with a window manager, so
# that tests of where windows land, and of real pointer input, see what a
# user's desktop does and nothing of the other tests on the shared display.
# Listing the tests (at build time, without a display) runs the binary as is.
set -euo pipefail

for arg in "$@"; do
    [ "$arg" = --gtest_list_tests ] && exec "$@"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/zenna-display-XXXXXX")"
server=""
manager=""
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself, so that runs in parallel never race
# for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "the virtual display did not start:" >&2
    cat "$work/server.log" >&2
    exit 2
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# The window manager keeps its cache and settings out of the user's home.
XDG_CACHE_HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable >"$work/manager.log" 2>&1 &
manager=$!

# The tests wait for the manager to announce itself before they rely on it.
"$@"
