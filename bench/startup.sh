#!/usr/bin/env bash
# Start-up of the game beside a minimal SDL2 window, on a private X server
# with the openbox window manager: time to the first frame, peak memory and
# idle processor use, each the median of RUNS runs (default 15).
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}
source "$(dirname "$0")/../scripts/x-desktop.sh"
trap stop_x_desktop EXIT
start_x_desktop
"$build/bench/startup_probe" "$runs" "$build/passerive" "$build/bench/floor_window"
