#!/usr/bin/env bash
# Builds Passerive for 64-bit Windows on this Debian machine: installs what it
# lacks, cross-builds the libraries if their cached prefix is stale
# (scripts/build-windows-libs.sh), then the game and its tests. The program is
# build-windows/Passerive.exe, one file that needs only Windows' own DLLs.
#
#   scripts/build-windows.sh [CMAKE-OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
prefix=$(scripts/build-windows-libs.sh | tail -1)

build=build-windows
# The window fonts' strikes are made at build time by a tool that runs here:
# a native build of it, beside the Windows build.
cmake -S . -B "$build-host" -DCMAKE_BUILD_TYPE=Release -DPASSERIVE_TESTS=OFF \
    -DPASSERIVE_BENCH=OFF >/dev/null
cmake --build "$build-host" --target make_strike -j"$(nproc)" >/dev/null
# A build made against another prefix starts over, so nothing of the old
# libraries is left in its cache.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "PASSERIVE_WINDOWS_PREFIX:PATH=$prefix" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPASSERIVE_WERROR=ON -DPASSERIVE_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPASSERIVE_WINDOWS_PREFIX:PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DPASSERIVE_MAKE_STRIKE="$PWD/$build-host/tools/make_strike" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
echo "built $build/Passerive.exe"
