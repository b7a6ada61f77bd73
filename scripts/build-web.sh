#!/usr/bin/env bash
# Builds the game for the browser: installs what the build needs, cross-builds
# the libraries from Debian's sources (cross-libs.sh web), then configures and
# builds the `web` preset, which makes the whole page in build-web/ (the CMake
# build itself in build-web-cmake/): a static page that needs no server logic.
#
#   scripts/build-web.sh            # then scripts/serve-web.sh to play
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-web-deps.sh
PASSERIVE_WEB_PREFIX=$(scripts/cross-libs.sh web | tail -1)
export PASSERIVE_WEB_PREFIX
source scripts/web-env.sh

cmake --preset web >/dev/null
cmake --build --preset web -j"${PASSERIVE_JOBS:-2}"
