#!/usr/bin/env bash
# Installs, beside what scripts/install-deps.sh always installs, the Debian
# packages that the browser build and its tests need, only the missing ones:
# emscripten (with its prebuilt cache), Chromium for the tests, python3 for
# the local server, brotli for the precompressed files, and npm where the
# machine's node lacks it.
set -euo pipefail
cd "$(dirname "$0")"
extra=(emscripten chromium python3 brotli)
command -v npm >/dev/null || extra+=(npm)
exec ./install-deps.sh "${extra[@]}"
