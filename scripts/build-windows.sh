#!/usr/bin/env bash
# Builds Passerive for 64-bit Windows on this Debian machine: installs what it
# lacks, cross-builds the libraries if their cached prefix is stale
# (scripts/cross-libs.sh windows), then the game and its tests with the
# `windows` preset. The program is build-windows/Passerive.exe, one file that
# needs only Windows' own DLLs.
#
#   scripts/build-windows.sh [CMAKE-OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
PASSERIVE_WINDOWS_PREFIX=$(scripts/cross-libs.sh windows | tail -1)
export PASSERIVE_WINDOWS_PREFIX
jobs=${PASSERIVE_JOBS:-$(nproc)}

# The window fonts' strikes are made at build time by a tool that runs here:
# the release build's, which the preset names.
cmake --preset release >/dev/null
cmake --build --preset release --target make_strike -j"$jobs" >/dev/null
# A build made against another prefix starts over, so nothing of the old
# libraries is left in its cache.
build="build-windows"
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "PASSERIVE_WINDOWS_PREFIX:PATH=$PASSERIVE_WINDOWS_PREFIX" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake --preset windows "$@" >/dev/null
cmake --build --preset windows -j"$jobs"
echo "built $build/Passerive.exe"
