#!/usr/bin/env bash
# Builds the game for the browser: build-web/index.html, the game's worker
# (game.js) with its wasm (game.wasm), the manifest, icons and service worker,
# each with a precompressed .br and .gz beside it: a static page that needs no
# server logic. The libraries come cross-built from Debian's sources
# (cross-libs.sh web); the CMake build itself, the `web` preset, lives in
# build-web-cmake/.
#
#   scripts/build-web.sh            # then scripts/serve-web.sh to play
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-web-deps.sh
PASSERIVE_WEB_PREFIX=$(scripts/cross-libs.sh web | tail -1)
export PASSERIVE_WEB_PREFIX
source scripts/web-env.sh

out=$root/build-web
mkdir -p "$out"
cmake --preset web >/dev/null
# emcc can fail half-way and leave a new wasm without its script: its exit
# code counts, and the page's files must all be there, the worker's script no
# older than its wasm.
cmake --build --preset web --target passerive -j"${PASSERIVE_JOBS:-2}"
for f in index.html game.js game.wasm; do
    [ -s "$out/$f" ] || { echo "build-web: $out/$f was not made" >&2; exit 1; }
done
[ ! "$out/game.wasm" -nt "$out/game.js" ] || {
    echo "build-web: $out/game.js is older than its wasm" >&2
    exit 1
}
# Files an earlier layout of the page left here would be served and shipped.
rm -f "$out"/index.js* "$out"/index.wasm* "$out"/desktop.js*
# What makes it a phone's app: the manifest and its icons, then the build's
# name on the worker's and the wasm's addresses, the service worker, and the
# precompressed files.
cp src/platform/web/manifest.webmanifest "$out/"
scripts/web-icons.sh "$out"
build=$(python3 scripts/web_release.py "$out" src/platform/web/sw.js)
echo "build-web: $out/index.html (build $build)"
