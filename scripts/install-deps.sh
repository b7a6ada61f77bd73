#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Passerive need,
# and only those that are missing, so a second run costs a second.
#
#   scripts/install-deps.sh [PACKAGE...]   also installs the packages named
set -euo pipefail

packages=(
    # build
    cmake g++ make pkg-config
    libsdl2-dev libx11-dev libjpeg62-turbo-dev libgif-dev libfreetype-dev fonts-wine fonts-urw-base35
    # tests, benchmarks and the format check
    clang-format libgtest-dev libbenchmark-dev libpng-dev gifsicle
    # end-to-end tests on a real X server
    xvfb openbox xdotool wmctrl x11-utils imagemagick xfonts-base
    # the Debian package and the checks of its files
    dpkg-dev lintian desktop-file-utils appstream
)

packages+=("$@")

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
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
