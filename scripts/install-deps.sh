#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Passerive need,
# and only those that are missing, so a second run costs a second.
#
#   scripts/install-deps.sh [windows] [PACKAGE...]
#       windows: also the Windows cross build and Wine; PACKAGE: also those named
set -euo pipefail

packages=(
    # build
    cmake g++ make pkg-config
    libsdl2-dev libx11-dev libxext-dev libjpeg62-turbo-dev libgif-dev libfreetype-dev fonts-wine fonts-urw-base35
    # tests, benchmarks and the format check
    clang-format libgtest-dev libbenchmark-dev libpng-dev gifsicle
    # end-to-end tests on a real X server
    xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick xfonts-base strace
    libxfixes-dev
    # the Debian package and the checks of its files
    dpkg-dev lintian desktop-file-utils appstream
)
if [ "${1:-}" = windows ]; then
    packages+=(
        # the cross compilers (posix threads), windres, and the tools that
        # unpack and build the libraries' Debian source packages
        gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
        binutils-mingw-w64-x86-64 dpkg-dev nasm googletest
        # running the program and its tests
        wine wine64
    )
    shift
fi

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
