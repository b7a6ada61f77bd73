#!/usr/bin/env bash
# The Windows step of ./check: builds Passerive.exe and its unit tests
# (scripts/build-windows.sh) and runs them under Wine, in a fresh Wine prefix
# inside the build tree: the unit tests, and the end-to-end tests on a private
# X server, compared with the Linux build's test renderer; then packs the
# installer and the zip (scripts/package-windows.sh), checks what they hold
# (tests/windows/package_test.sh) and their signatures by a throwaway
# certificate (tests/windows/signature_test.sh), and installs the installer,
# replaces it by a rebuild of the same version, plays and removes it
# (tests/windows/msi_test.sh).
# Run it after the Linux build (build/), whose tests/render_board it uses.
set -euo pipefail
cd "$(dirname "$0")/.."

render=$PWD/build/tests/render_board
if [ ! -x "$render" ]; then
    echo "check-windows: $render is missing; build the Linux tests first" >&2
    exit 1
fi
scripts/build-windows.sh -DPASSERIVE_RENDER_BOARD="$render"

export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all
# A Wine server of our own for the whole run: starting one costs seconds, and
# it is stopped at the end however the tests went.
source tests/windows/wine-server.sh
wine_server_stop
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
trap wine_server_stop EXIT
mkdir -p "$WINEPREFIX"
wineserver -p
tests/windows/wine-run.sh # makes the prefix
ctest --preset windows -LE e2e
# Wine's desktop, once started without a display (by making the prefix),
# would be the end-to-end tests' desktop too: a new server for them.
wine_server_restart
ctest --preset windows -L e2e

# Signed as a release signs them, by a certificate that a CA of the test's own
# issues; the folder holding them is deleted at the end.
signing=$(mktemp -d)
trap 'wine_server_stop; rm -rf "$signing"' EXIT
tests/windows/test-certificate.sh "$signing"
export PASSERIVE_CODESIGN_P12=$signing/codesign.p12 PASSERIVE_CODESIGN_PASSPHRASE_FILE=$signing/passphrase
rm -rf build-windows/dist build-windows/rebuilt
scripts/package-windows.sh build-windows/Passerive.exe build-windows/dist
tests/windows/package_test.sh build-windows/dist/Passerive-*.msi build-windows/Passerive.exe.debug
tests/windows/signature_test.sh "$signing" build-windows/dist/Passerive-*.msi
# The same version packed again, as a school redeploys a rebuilt installer:
# wixl gives it a product code of its own.
scripts/package-windows.sh build-windows/Passerive.exe build-windows/rebuilt
# The second stop finds no server: a stop with nothing to stop must not fail
# (a bare `wineserver -k` exits 1 then, which once failed the whole check).
wine_server_stop
wine_server_stop
tests/windows/msi_test.sh build-windows/dist/Passerive-*.msi build-windows/rebuilt/Passerive-*.msi "$render"
