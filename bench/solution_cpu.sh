#!/usr/bin/env bash
# Processor time over a minute of the solution window playing, beside the
# same figure for gifsicle's gifview playing the same GIF, each on a private X
# server with the openbox window manager.
#   bench/solution_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
seconds=${2:-60}
gif="$here/../src/art/assets/solution.gif"
source "$here/../scripts/x-desktop.sh"
pids=()
trap 'for p in "${pids[@]}"; do kill $p 2>/dev/null || true; done; stop_x_desktop' EXIT
start_x_desktop

# User plus system time of process $1 so far, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Measures process $1 over the run; prints "name  ms-of-cpu  per-cent-of-a-core".
measure() {
    local pid=$1 name=$2 t0 t1
    t0=$(ticks "$pid")
    sleep "$seconds"
    t1=$(ticks "$pid")
    awk -v n="$name" -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { ms = d * 1000 / hz; printf "%-10s %6.0f ms of processor time in %d s = %.3f%% of one core\n", n, ms, s, ms / (s * 10) }'
}

"$build/passerive" >/dev/null 2>&1 &
game=$!
pids+=("$game")
for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^Passerive et plus\.\.\.$' 2>/dev/null | head -1) && [ -n "$main" ] && break
    sleep 0.1
done
sleep 0.5
xdotool mousemove --window "$main" 135 21 click 1
sleep 0.5
xdotool key Return
sleep 2
xdotool search --onlyvisible --name '^Solution$' >/dev/null || { echo "no solution window" >&2; exit 1; }
measure "$game" passerive
kill "$game"

gifview -a "$gif" >/dev/null 2>&1 &
viewer=$!
pids+=("$viewer")
sleep 2
measure "$viewer" gifview
