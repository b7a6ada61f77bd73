#!/usr/bin/env bash
# The page's icons, as art/make-art paints them from the application icon's
# art (src/art/assets/icons/web/): 192 and 512 pixels for the home screen, a
# maskable 512 whose head stands within the circle that every mask keeps, and
# the 32-pixel favicon.
#
#   scripts/web-icons.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
painted=src/art/assets/icons/web
for f in icon-192.png icon-512.png icon-maskable-512.png; do cp "$painted/$f" "$out/$f"; done
cp "$painted/favicon-32.png" "$out/favicon.png"
