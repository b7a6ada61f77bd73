#!/usr/bin/env bash
# Start-up of the game beside a minimal SDL2 window, on a private X server
# with the openbox window manager: time to the first frame, peak memory and
# idle processor use, each the median of RUNS runs (default 15).
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}
for n in $(seq 90 189); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
Xvfb ":$n" -screen 0 1280x1024x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$n"
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/bench/startup_probe" "$runs" "$build/passerive" "$build/bench/floor_window"
