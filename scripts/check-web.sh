#!/usr/bin/env bash
# The browser step of ./check: builds the page with emscripten (so shared code
# that its libc++ lacks fails here at once), then runs the page's suites
# (ctest's `web` preset, label web): each plays it against the native
# in-memory render of the release build in each of the three browser engines,
# Debian's Chromium, Firefox ESR and WebKitGTK, and one reads it as a screen
# reader does, through Chromium's accessibility tree.
#
#   scripts/check-web.sh [chromium|firefox|webkit...]   (all three unless named)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
engines=$(IFS='|'; echo "$*")
exec ctest --preset web ${engines:+-R "\\.($engines)\$"}
