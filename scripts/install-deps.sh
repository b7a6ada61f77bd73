#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Passerive need,
# and only those that are missing, so a second run costs a second. What the
# build needs is read from the Build-Depends of debian/control (as
# `apt-get build-dep ./` reads it); the list below adds what the tests, the
# packaging checks and the Windows build need besides.
#
#   scripts/install-deps.sh [windows] [arm64] [PACKAGE...]
#       windows: also the Windows cross build and Wine
#       arm64: also the cross build of the arm64 Debian package (the arm64
#              architecture added to dpkg, the arm64 side of Build-Depends,
#              the cross compilers) and qemu-user to run what it builds
#       PACKAGE: also those named
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# The names in debian/control's Build-Depends for a build on this machine for
# itself: without versions, architecture qualifiers and the cross builds' own
# tools (profile <cross>), and the first of any alternatives; debhelper-compat
# is provided by debhelper.
build_depends() {
    awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
         on && /^[ \t]/ { print; next }
         { on = 0 }' "$root/debian/control" |
        tr ',' '\n' | grep -v '<cross>' |
        sed 's/|.*//; s/([^)]*)//; s/\[[^]]*\]//; s/<[^>]*>//g; s/:native//; s/[[:space:]]//g' |
        sed 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}

windows=false
arm64=false
while [ $# -gt 0 ]; do
    case $1 in
    windows) windows=true ;;
    arm64) arm64=true ;;
    *) break ;;
    esac
    shift
done

mapfile -t packages < <(build_depends)
packages+=(
    # the compilers, the Debian package's tools and the checks of its files
    build-essential dpkg-dev lintian desktop-file-utils appstream
    # the format check
    clang-format
    # end-to-end tests on a real X server
    xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick xfonts-base strace
    # the screen reader's tests: a session bus, the accessibility bus and its
    # registry, a client (Debian's Python bindings), gdbus, and the reader
    dbus-daemon at-spi2-core python3-pyatspi libglib2.0-bin orca
    # the signed APT repository and SHA256SUMS.asc (apt-ftparchive, gpg), and
    # their test, which serves the repository with python3's http.server
    apt-utils gnupg python3
)
if $windows; then
    packages+=(
        # the cross compilers (posix threads), windres, and the tools that
        # unpack and build the libraries' Debian source packages
        gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
        binutils-mingw-w64-x86-64 dpkg-dev nasm googletest
        # running the program and its tests
        wine wine64
        # the installer (wixl) and its inspection (msiinfo), the zip, and the
        # debugger that reads the shipped program with its symbols
        wixl msitools zip gdb
        # the program's and the installer's signatures, their test's
        # certificates, and a reader of the program's version resource
        osslsigncode openssl libimage-exiftool-perl
    )
fi
if $arm64; then
    # The cross compilers and the emulator that runs the build's own tool and
    # the tests (the arm64 libraries come from debian/control, below).
    packages+=(crossbuild-essential-arm64 qemu-user)
fi

packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

export DEBIAN_FRONTEND=noninteractive
updated=false
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update
    updated=true
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The arm64 side of Build-Depends, as apt resolves debian/control for a cross
# build: the libraries for arm64, the tools run at build time (:native, or
# Multi-Arch: foreign) for this machine. apt may move an installed library of
# this machine to the version of its arm64 twin, as both must be the same.
if $arm64 && ! dpkg-checkbuilddeps -a arm64 -P cross "$root/debian/control" 2>/dev/null; then
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "Adding the arm64 architecture to dpkg"
        dpkg --add-architecture arm64
        updated=false
    fi
    $updated || apt-get update
    echo "Installing the arm64 build dependencies of debian/control"
    apt-get build-dep -y --no-install-recommends -a arm64 -P cross "$root"
fi
