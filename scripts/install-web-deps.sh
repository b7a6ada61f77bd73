#!/usr/bin/env bash
# Installs the Debian packages that the browser build and its tests need, only
# the missing ones: emscripten (with its prebuilt cache), Chromium for the tests,
# python3 for the local server, and npm where the machine's node lacks it.
set -euo pipefail

packages=(emscripten chromium python3 dpkg-dev)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi
