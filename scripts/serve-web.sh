#!/usr/bin/env bash
# Serves the browser build (build-web/, made by scripts/build-web.sh) on
# 127.0.0.1 for a local player, as a static host would: the precompressed
# files with their Content-Encoding, and cache headers. Open the address it
# prints.
#
#   scripts/serve-web.sh [PORT]     # 8017 unless given; 0 picks a free port
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8017}
[ -s build-web/index.html ] || { echo "serve-web: run scripts/build-web.sh first" >&2; exit 1; }
exec python3 scripts/serve_static.py build-web "$port"
