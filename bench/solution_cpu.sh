#!/usr/bin/env bash
# Processor time of the solution window playing, beside gifsicle's gifview
# playing the same GIF, on a private X server with the openbox window manager.
# The two take turns, ROUNDS pairs in one run, each turn SECONDS long, so that a
# busy machine weighs on both alike. Processor time is the scheduler's own
# count in nanoseconds (/proc/PID/task/*/schedstat), summed over the threads.
#
# Then the game plays on alone for RSS_SECONDS, and its resident memory after
# the animation's first cycle is compared with its resident memory at the end:
# playing must not make it grow. The default is a quick run; ten minutes is
# RSS_SECONDS=600. With DPI=192 the desktop is one of twice the usual density
# (Xft.dpi, on a screen twice as large), where the game shows each pixel as a
# 2 x 2 block; gifview plays as ever.
#   [DPI=192] bench/solution_cpu.sh [BUILD_DIR] [SECONDS] [ROUNDS] [RSS_SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
seconds=${2:-40}
rounds=${3:-3}
rss_seconds=${4:-60}
gif="$here/../src/art/assets/solution.gif"
# One cycle of the animation: twelve frames of a second and one of two.
cycle=14
dpi=${DPI:-96}
scale=$((dpi >= 192 ? dpi / 96 : 1))
source "$here/../scripts/x-desktop.sh"
pid=""
trap '[ -z "$pid" ] || stop_process "$pid"; stop_x_desktop' EXIT
start_x_desktop "$((1280 * scale))x$((1024 * scale))x24"
[ "$dpi" = 96 ] || echo "Xft.dpi: $dpi" | xrdb -merge

# Processor time of process $1 so far, in nanoseconds, all threads summed.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Starts the game and opens its solution window; sets pid.
start_solution() {
    "$build/passerive" >/dev/null 2>&1 &
    pid=$!
    local main=""
    for _ in $(seq 100); do
        main=$(xdotool search --onlyvisible --name '^Passerive et plus\.\.\.$' 2>/dev/null | head -1) && [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "the main window did not show" >&2; exit 1; }
    sleep 0.5
    xdotool mousemove --window "$main" $((135 * scale)) $((21 * scale)) click 1
    sleep 0.5
    xdotool key Return
    sleep 2
    xdotool search --onlyvisible --name '^Solution$' >/dev/null || { echo "no solution window" >&2; exit 1; }
}

start_gifview() {
    gifview -a "$gif" >/dev/null 2>&1 &
    pid=$!
    sleep 2
}

# Processor time of process pid over $1 seconds, in nanoseconds.
measure() {
    local t0 t1
    t0=$(cpu_ns "$pid")
    sleep "$1"
    t1=$(cpu_ns "$pid")
    echo $((t1 - t0))
}

stop() { stop_process "$pid"; pid=""; }

game=() viewer=() ratios=()
for r in $(seq "$rounds"); do
    start_solution
    game+=("$(measure "$seconds")")
    stop
    start_gifview
    viewer+=("$(measure "$seconds")")
    stop
    ratios+=("$(awk -v a="${game[-1]}" -v b="${viewer[-1]}" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }')")
    printf 'pair %d: passerive %.3f ms, gifview %.3f ms, ratio %s\n' "$r" \
        "$(awk -v n="${game[-1]}" 'BEGIN { print n / 1e6 }')" \
        "$(awk -v n="${viewer[-1]}" 'BEGIN { print n / 1e6 }')" "${ratios[-1]}"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'processor time in %d s, median of %d turns each: passerive %.3f ms, gifview %.3f ms\n' \
    "$seconds" "$rounds" \
    "$(awk -v n="$(median "${game[@]}")" 'BEGIN { print n / 1e6 }')" \
    "$(awk -v n="$(median "${viewer[@]}")" 'BEGIN { print n / 1e6 }')"
echo "ratio (median of the pairs' ratios): $(median "${ratios[@]}")"

# Memory over a long run: after the first cycle, then at the end.
start_solution
sleep "$cycle"
first=$(rss_kib "$pid")
sleep "$((rss_seconds > cycle ? rss_seconds - cycle : 0))"
last=$(rss_kib "$pid")
stop
echo "resident memory while playing: ${first} KiB after the first cycle, ${last} KiB after ${rss_seconds} s (growth $((last - first)) KiB)"
