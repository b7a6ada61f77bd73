#!/usr/bin/env bash
# Builds the animation generator and remakes src/art/assets/solution.gif from
# the drawings in src/art/assets. Run it after the drawings change.
# Usage: art/animation/make-animation.sh [build dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-art/animation}"
cmake -S "$root/art/animation" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target make-animation >/dev/null
"$build/make-animation" "$root/src/art/assets" "$root/src/art/assets/solution.gif"
