#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Passerive need,
# and only those that are missing, so a second run costs a second. What the
# build needs is read from the Build-Depends of debian/control (as
# `apt-get build-dep ./` reads it); the list below adds what the tests, the
# packaging checks and the Windows build need besides.
#
#   scripts/install-deps.sh [windows] [PACKAGE...]
#       windows: also the Windows cross build and Wine; PACKAGE: also those named
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# The names in debian/control's Build-Depends, without versions, and the
# first of any alternatives; debhelper-compat is provided by debhelper.
build_depends() {
    awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
         on && /^[ \t]/ { print; next }
         { on = 0 }' "$root/debian/control" |
        tr ',' '\n' | sed 's/|.*//; s/([^)]*)//; s/\[[^]]*\]//; s/<[^>]*>//; s/[[:space:]]//g' |
        sed 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}

mapfile -t packages < <(build_depends)
packages+=(
    # the compilers, the Debian package's tools and the checks of its files
    build-essential dpkg-dev lintian desktop-file-utils appstream
    # the format check
    clang-format
    # end-to-end tests on a real X server
    xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick xfonts-base strace
)
if [ "${1:-}" = windows ]; then
    packages+=(
        # the cross compilers (posix threads), windres, and the tools that
        # unpack and build the libraries' Debian source packages
        gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
        binutils-mingw-w64-x86-64 dpkg-dev nasm googletest
        # running the program and its tests
        wine wine64
        # the installer (wixl) and its inspection (msiinfo), the zip
        wixl msitools zip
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
