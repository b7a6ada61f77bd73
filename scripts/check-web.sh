#!/usr/bin/env bash
# The browser step of ./check: builds the page with emscripten (so shared code
# that its libc++ lacks fails here at once), then plays it against the native
# in-memory render of the release build in each of the three browser engines:
# Debian's Chromium, Firefox ESR and WebKitGTK; and reads it as a screen
# reader does, through Chromium's accessibility tree.
#
#   scripts/check-web.sh [chromium|firefox|webkit...]   (all three unless named)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
render=$PWD/build/tests/render_board
[ -x "$render" ] || { echo "check-web: $render is missing; build the release tests first" >&2; exit 1; }

cd tests/web
# puppeteer-core from the committed lockfile; it never downloads a browser.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
# Each runs, whichever fails. The page as it plays, and the page while the
# game loads and when it cannot, are played in each engine named; the
# accessibility tree is read in Chromium.
status=0
node page_test.mjs "$OLDPWD/build-web" "$render" "$@" || status=1
node loading_test.mjs "$OLDPWD/build-web" "$render" "$@" || status=1
if [ $# -eq 0 ] || [[ " $* " == *" chromium "* ]]; then
    node accessibility_test.mjs "$OLDPWD/build-web" "$render" || status=1
fi
exit $status
