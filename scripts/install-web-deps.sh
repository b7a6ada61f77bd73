#!/usr/bin/env bash
# Installs, beside what scripts/install-deps.sh always installs, the Debian
# packages that the browser build and its tests need, only the missing ones:
# emscripten (with its prebuilt cache), the three engines the tests play the
# page in (Chromium, Firefox ESR, and WebKitGTK's MiniBrowser with its
# WebDriver), python3 for the local server, brotli for the precompressed
# files, zopfli for the pictures written into the page, and npm where the
# machine's node lacks it; then the page's tests' node modules
# (puppeteer-core and axe-core), from their committed lockfile: npm downloads
# no browser.
#
#   scripts/install-web-deps.sh [lighthouse]
#       lighthouse: also Lighthouse for bench/lighthouse.sh, pinned by its
#       committed lockfile
set -euo pipefail
cd "$(dirname "$0")"
extra=(emscripten chromium firefox-esr libwebkit2gtk-4.1-0 webkit2gtk-driver python3 brotli zopfli)
command -v npm >/dev/null || extra+=(npm)
./install-deps.sh "${extra[@]}"
(
    cd ../tests/web
    if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
    fi
)
if [ "${1:-}" = lighthouse ]; then
    cd ../bench/lighthouse
    if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund
    fi
fi
