# Shared by the end-to-end tests: a private X server with the openbox window
# manager, the program under test, and ways to act on its windows and read
# their pixels. Source it; everything started here is stopped on exit.

set -euo pipefail

PROGRAM=$(realpath "$1")
RENDER=$(realpath "$2")
WORK=$(mktemp -d)
XVFB_PID=""
WM_PID=""
GAME_PID=""

cleanup() {
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [ -n "${KEEP_WORK:-}" ] && echo "kept $WORK" >&2 || rm -rf "$WORK"
    return 0
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_desktop() {
    local n
    for n in $(seq 90 189); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        if wait_for 50 xdpyinfo; then break; fi
        kill "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    [ -n "$XVFB_PID" ] || fail "no X server could be started"
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_for 50 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "the window manager did not start"
}

# Starts the game and waits for its main window; sets GAME_PID and MAIN.
start_game() {
    "$PROGRAM" >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
    wait_for 100 xdotool search --onlyvisible --name '^Passerive et plus\.\.\.$' ||
        fail "the main window did not appear"
    MAIN=$(xdotool search --onlyvisible --name '^Passerive et plus\.\.\.$' | head -1)
    sleep 0.3
}

# The id of the visible window titled $1, or nothing.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# True when no window titled $1 is visible.
no_window() { [ -z "$(visible_window "$1")" ]; }

# Clicks at client point ($2, $3) of window $1.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.15
}

# Clicks the named elements of the main window in turn, at their centres.
click_elements() {
    local x y
    while read -r x y; do
        xdotool mousemove --window "$MAIN" "$x" "$y" click 1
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

# Writes window $1's client pixels to $2 (PPM).
capture() {
    sleep 0.2
    import -window "$1" "$2"
}

# Fails unless the images $1 and $2 have the same pixels; $3 names the state.
same_pixels() {
    local diff
    diff=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "$diff" = "0" ] || {
        cp "$1" "/tmp/e2e-$3-window.ppm" 2>/dev/null || true
        cp "$2" "/tmp/e2e-$3-expected.ppm" 2>/dev/null || true
        fail "$3: $diff pixels differ from the test renderer's (see /tmp/e2e-$3-*.ppm)"
    }
}

# Checks that the main window shows the board after the clicks in $2...
board_matches() {
    local name=$1
    shift
    capture "$MAIN" "$WORK/$name-window.ppm"
    "$RENDER" picture "$WORK/$name-expected.ppm" "$@"
    same_pixels "$WORK/$name-window.ppm" "$WORK/$name-expected.ppm" "$name"
}

# Waits for the game to end and checks its exit code is $1.
expect_exit() {
    local code=0
    wait_for 50 sh -c "! kill -0 $GAME_PID" || fail "the program did not end"
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}
