#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libwxgtk3.2-dev libsqlite3-dev sqlite3
          nlohmann-json3-dev libspdlog-dev libfmt-dev libsodium-dev librsvg2-dev
          libgtest-dev libbenchmark-dev xvfb xauth libx11-dev
          openbox  # a window manager for the tests of window placement
          fonts-wqy-microhei)  # the interface is Chinese: one small CJK font

missing=()
for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != installed ]; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
