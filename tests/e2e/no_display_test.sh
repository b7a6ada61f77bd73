#!/usr/bin/env bash
# Started where there is no display to be had, the program says so in one line
# that begins with its name and ends with code 1, without a crash: with no
# display named, or one named empty, with an X display that does not answer,
# with a Wayland display left over from a session that ended (whose library
# would complain in its own words), with SDL told to use a video driver that
# shows no window, and with SDL told to use a video driver that cannot start
# while a working X display is there, which the line must not blame.
set -uo pipefail
work=$(mktemp -d)
X_LOG_DIR=$work
# shellcheck source=../../scripts/x-desktop.sh
source "$(dirname "$0")/../../scripts/x-desktop.sh"
trap 'stop_x_desktop; rm -rf "$work"' EXIT
mkdir "$work/runtime"
# The working X display of the cases that do not name their own.
start_x_desktop || { echo "FAIL: no X desktop" >&2; exit 1; }

# Each case: a description, words the line must hold, then the environment to
# run the program in.
cases=(
    "no display|not set|-u DISPLAY -u WAYLAND_DISPLAY"
    "an empty display|DISPLAY is empty|-u WAYLAND_DISPLAY DISPLAY="
    "an X display that does not answer|:65000|-u WAYLAND_DISPLAY DISPLAY=:65000"
    "a stale Wayland display, no runtime folder||-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0"
    "a stale Wayland display in a runtime folder||-u DISPLAY XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-0"
    "the dummy video driver|shows no window|SDL_VIDEODRIVER=dummy"
    "the off-screen video driver|shows no window|SDL_VIDEODRIVER=offscreen"
    "the Wayland video driver|the video driver \"wayland\" named by SDL_VIDEODRIVER cannot be used|-u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$work/runtime SDL_VIDEODRIVER=wayland"
    "the console's video driver|the video driver \"kmsdrm\" named by SDL_VIDEODRIVER cannot be used|SDL_VIDEODRIVER=kmsdrm"
    "a video driver SDL does not know|the video driver \"nosuch\" named by SDL_VIDEODRIVER cannot be used|SDL_VIDEODRIVER=nosuch"
)
failed=0
for c in "${cases[@]}"; do
    IFS='|' read -r what words settings <<<"$c"
    read -ra environment <<<"$settings"
    env "${environment[@]}" timeout 20 "$1" 2>"$work/err"
    code=$?
    lines=$(wc -l <"$work/err")
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^passerive: ' "$work/err" ||
        ! grep -qF -- "$words" "$work/err"; then
        echo "FAIL: $what: exit code $code with $lines lines on standard error:" >&2
        cat "$work/err" >&2
        failed=1
    else
        echo "$what: $(cat "$work/err")"
    fi
done
exit $failed
