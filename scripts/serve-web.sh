#!/usr/bin/env bash
# Serves the browser build (build-web/, made by scripts/build-web.sh) on
# 127.0.0.1 for a local player: open the address it prints.
#
#   scripts/serve-web.sh [PORT]     # 8017 unless given
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8017}
[ -s build-web/index.html ] || { echo "serve-web: run scripts/build-web.sh first" >&2; exit 1; }
echo "Passerive: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web "$port"
