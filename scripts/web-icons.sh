#!/usr/bin/env bash
# The page's icons: 192 and 512 pixels for the home screen, a maskable 512
# whose icon stands within the middle part that every mask keeps, and the
# 32-pixel favicon. art/make-art paints them into src/art/assets/icons/web/;
# until those are there, they are scaled here from the application icon's
# 256-pixel picture (the maskable one on the page's colour), written without
# dates so that the same art gives the same bytes and the build's name moves
# only with the art.
#
#   scripts/web-icons.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
painted=src/art/assets/icons/web
if [ -s "$painted/icon-512.png" ]; then
    for f in icon-192.png icon-512.png icon-maskable-512.png; do cp "$painted/$f" "$out/$f"; done
    cp "$painted/favicon-32.png" "$out/favicon.png"
    exit 0
fi
art=src/art/assets/icons/passerive-256.png
im=/usr/bin/convert
plain=(-strip -define png:exclude-chunks=date,time)
"$im" "$art" -filter point -resize 192x192 "${plain[@]}" "$out/icon-192.png"
"$im" "$art" -filter point -resize 512x512 "${plain[@]}" "$out/icon-512.png"
"$im" -size 512x512 xc:'#008080' \( "$art" -filter point -resize 384x384 \) -gravity center \
    -composite "${plain[@]}" "$out/icon-maskable-512.png"
cp src/art/assets/icons/passerive-32.png "$out/favicon.png"
