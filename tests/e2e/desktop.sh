# Shared by the end-to-end tests: a private X server with the openbox window
# manager, the program under test, and ways to act on its windows and read
# their pixels. Source it; everything started here is stopped on exit.

set -euo pipefail

PROGRAM=$(realpath "$1")
RENDER=$(realpath "$2")
WORK=$(mktemp -d)
GAME_PID=""
X_LOG_DIR=$WORK
# shellcheck source=../../scripts/x-desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-desktop.sh"

cleanup() {
    [ -z "$GAME_PID" ] || stop_process "$GAME_PID"
    stop_x_desktop
    [ -n "${KEEP_WORK:-}" ] && echo "kept $WORK" >&2 || rm -rf "$WORK"
    return 0
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/game.err" ]; then
        echo "the program said:" >&2
        cat "$WORK/game.err" >&2
    fi
    exit 1
}

# A private X server with openbox, on which DISPLAY then points; $1 may give
# the screen as WxHxDEPTH.
start_desktop() { start_x_desktop "$@" || fail "no desktop"; }

# Starts the game, through the command in the arguments if any (as in
# "start_game strace -o FILE"), and waits for its main window; sets GAME_PID
# and MAIN. A program for another system runs through the command
# $PASSERIVE_LAUNCHER (Wine, for the Windows program), which becomes the
# program's process.
#
# A minute is given: a sanitized build or Wine on a busy machine can take many
# seconds to map its first window; a program that is there returns at once,
# and one that has ended fails at once. A program that still runs with none of
# its windows on the screen after that minute (no error box either) is
# described, and tried once more beside a new window manager: a window that
# the window manager never maps leaves the program waiting for it.
start_game() {
    local code=0 attempt
    for attempt in 1 2; do
        "$@" ${PASSERIVE_LAUNCHER:+"$PASSERIVE_LAUNCHER"} "$PROGRAM" >"$WORK/game.out" 2>"$WORK/game.err" &
        GAME_PID=$!
        wait_for 600 main_window_or_end || true
        MAIN=$(visible_window "$MAIN_TITLE" || true)
        [ -n "$MAIN" ] && { sleep 0.3; return 0; }
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            wait "$GAME_PID" || code=$?
            GAME_PID=""
            fail "the program ended before its main window appeared ($(exit_status "$code"))"
        fi
        describe_stuck_program
        if [ "$attempt" = 2 ] || [ -n "$(visible_window '[Pp]asserive.*')" ]; then
            fail "the main window did not appear within a minute; the program still runs ($(program_state))"
        fi
        echo "WARNING: the program showed no window within a minute; starting it again" \
            "beside a new window manager" >&2
        stop_process "$GAME_PID"
        GAME_PID=""
        stop_process "$X_WM_PID"
        start_window_manager || fail "no window manager"
    done
}

# The main window's title, as xdotool's pattern.
MAIN_TITLE='Passerive et plus\.\.\.'

# True once the main window is on the screen or the program has ended.
main_window_or_end() { [ -n "$(visible_window "$MAIN_TITLE")" ] || ! kill -0 "$GAME_PID" 2>/dev/null; }

# Says on standard error where a program that shows no window stands: its
# windows on the server, its threads, and whether the desktop still runs.
describe_stuck_program() {
    {
        echo "the program's windows on the server:"
        xwininfo -root -tree 2>&1 | grep -i passerive || echo "  none"
        echo "where its threads stand:"
        timeout 30 gdb -p "$GAME_PID" -batch -ex 'thread apply all bt' 2>&1 | grep '^#\|^Thread' || true
        kill -0 "$X_WM_PID" 2>/dev/null || echo "the window manager has ended"
        kill -0 "$X_SERVER_PID" 2>/dev/null || echo "the X server has ended"
        tail -n 5 "$WORK/openbox.log" "$WORK/xvfb.log" 2>/dev/null || true
    } >&2
}

# What a process's exit code $1 means: the code, or the signal that ended it.
exit_status() {
    if [ "$1" -gt 128 ]; then
        echo "ended by signal SIG$(kill -l $(($1 - 128)))"
    else
        echo "exit code $1"
    fi
}

# The game's process state and the kernel function it waits in, if any.
program_state() {
    echo "$(awk '/^State:/ { print $2, $3 }' "/proc/$GAME_PID/status" 2>/dev/null)" \
        "waiting in $(cat "/proc/$GAME_PID/wchan" 2>/dev/null || echo '?')"
}

# The id of the visible window titled $1, or nothing.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# True when no window titled $1 is visible.
no_window() { [ -z "$(visible_window "$1")" ]; }

# Device pixels a game pixel: a test of a desktop of high density sets it, and
# the points clicked and the pictures expected are scaled by it.
SCALE=1

# Clicks at client point ($2, $3) of window $1, in game pixels.
# Two presses at one spot within half a second make a double-click, whose
# second press is no click, so a repeated click there waits that long.
LAST_CLICK=""
LAST_CLICK_US=0
click_at() {
    local now_us=${EPOCHREALTIME/./}
    if [ "$LAST_CLICK" = "$1 $2 $3" ] && [ $((now_us - LAST_CLICK_US)) -lt 600000 ]; then
        sleep 0.6
    fi
    xdotool mousemove --window "$1" $(($2 * SCALE)) $(($3 * SCALE)) click 1
    LAST_CLICK="$1 $2 $3"
    LAST_CLICK_US=${EPOCHREALTIME/./}
    sleep 0.15
}

# Shows the information window by the main window's question mark, waiting
# up to $1 tenths of a second (30 unless given) for it; sets INFO.
open_information_window() {
    local x y
    read -r x y < <("$RENDER" centre Image3)
    click_at "$MAIN" "$x" "$y"
    wait_for "${1:-30}" visible_window Informations || fail "the information window did not show"
    INFO=$(visible_window Informations)
}

# Clicks the named elements of the main window in turn, at their centres.
click_elements() {
    local x y
    while read -r x y; do
        xdotool mousemove --window "$MAIN" $((x * SCALE)) $((y * SCALE)) click 1
        # Apart by more than the double-click time, so no press pairs up.
        sleep 0.6
    done < <("$RENDER" centre "$@")
}

# Screen position and size of window $1's client area: "x y w h".
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# The frame the window manager put around window $1: "left right top bottom".
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Writes window $1's client pixels to $2 (PPM, at the screen's own bits a
# channel: the test renderer reads any).
capture() { import -window "$1" "$2"; }

# The number of pixels that differ between captures $1 and $2.
pixel_difference() { "$RENDER" difference "$1" "$2"; }

# Checks that the main window shows the board after the clicks in $2...,
# giving a busy machine a few seconds to catch up with the last input. The
# test renderer compares (render_board compare): each game pixel is a SCALE x
# SCALE block; every pixel must be the same, or, where BOARD_BITS is set (as
# "5,6,5", a screen of fewer bits a channel), the same in those top bits of
# each channel; where BOARD_COLOURS=8bit, the board is the renderer's in the
# colours of a screen of 8 bits a pixel; where BOARD_TOLERANCE is set, no
# channel of any pixel may be further off than that.
board_matches() {
    local name=$1 diff=""
    shift
    local options=("scale=$SCALE" ${BOARD_BITS:+"bits=$BOARD_BITS"}
        ${BOARD_TOLERANCE:+"tolerance=$BOARD_TOLERANCE"})
    for _ in $(seq 25); do
        capture "$MAIN" "$WORK/$name-window.ppm"
        diff=$("$RENDER" compare "$WORK/$name-window.ppm" "$WORK/$name-expected.ppm" \
            "${options[@]}" ${BOARD_COLOURS:-} "$@" 2>&1) && return 0
        sleep 0.2
    done
    cp "$WORK/$name-window.ppm" "/tmp/e2e-$name-window.ppm"
    cp "$WORK/$name-expected.ppm" "/tmp/e2e-$name-expected.ppm"
    fail "$name: the window against the test renderer's board: $diff (see /tmp/e2e-$name-*.ppm)"
}

# Waits for the game to end and checks its exit code is $1.
expect_exit() {
    local code=0
    wait_for 50 sh -c "! kill -0 $GAME_PID" || fail "the program did not end"
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}
