# A private X server (Xvfb) with the openbox window manager, for the end-to-end
# tests, the benchmarks and anything else that needs a real desktop. Source it
# and call start_x_desktop, or run it as a command:
#
#   scripts/x-desktop.sh [--screen WxHxDEPTH] COMMAND...   runs COMMAND on a new desktop
#
# start_x_desktop [WxHxDEPTH [XVFB-OPTION...]] exports DISPLAY and sets X_SERVER_PID
# and X_WM_PID (the options go to the server, as "-cc 1" for a grey default visual);
# stop_x_desktop ends both (call it from your exit trap); start_window_manager
# starts the window manager again on the same server. X_LOG_DIR, if set, keeps
# the server's and window manager's output there; X_WM_CONFIG, if set, is the
# window manager's configuration file instead of the system's.

# Stops process $1, forcibly if it does not end within two seconds.
stop_process() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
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

X_SERVER_PID=""
X_WM_PID=""

# A busy machine now and then loses a server or a window manager on its way
# up: the whole desktop is tried again, on another display, up to three times.
start_x_desktop() {
    for _ in 1 2 3; do
        try_x_desktop "$@" && return 0
        stop_x_desktop
    done
    return 1
}

try_x_desktop() {
    local screen=${1:-1280x1024x24} server_log=/dev/null n
    [ $# -eq 0 ] || shift
    if [ -n "${X_LOG_DIR:-}" ]; then
        mkdir -p "$X_LOG_DIR"
        server_log=$X_LOG_DIR/xvfb.log
    fi
    # A display number drawn at random from a wide range, so that desktops
    # started at the same moment hardly ever meet; a server that finds its
    # number taken ends at once, and then another number is tried.
    for _ in $(seq 10); do
        n=$((200 + RANDOM % 800))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # -noreset: a server resets as its last client leaves, and a client
        # that connects meanwhile (the window manager, just after the probe
        # below) is turned away.
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset "$@" >"$server_log" 2>&1 &
        X_SERVER_PID=$!
        if wait_for 100 xdpyinfo -display ":$n" && sleep 0.2 && kill -0 "$X_SERVER_PID" 2>/dev/null; then
            export DISPLAY=":$n"
            break
        fi
        stop_process "$X_SERVER_PID"
        X_SERVER_PID=""
    done
    if [ -z "$X_SERVER_PID" ]; then
        echo "x-desktop: no X server could be started" >&2
        return 1
    fi
    start_window_manager
}

# Starts the window manager on $DISPLAY and waits until it has taken the
# screen on (one that has ended is not waited for); sets X_WM_PID.
start_window_manager() {
    local wm_log=/dev/null
    [ -z "${X_LOG_DIR:-}" ] || wm_log=$X_LOG_DIR/openbox.log
    # The mark of one that was stopped outlives it on a server that does not reset.
    xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
    openbox ${X_WM_CONFIG:+--config-file "$X_WM_CONFIG"} >"$wm_log" 2>&1 &
    X_WM_PID=$!
    wait_for 200 window_manager_settled || true
    if ! window_manager_up || ! kill -0 "$X_WM_PID" 2>/dev/null || ! kill -0 "$X_SERVER_PID" 2>/dev/null; then
        echo "x-desktop: the window manager did not start on $DISPLAY" >&2
        return 1
    fi
}

# True when a window manager has taken the screen on (it marks the root window).
window_manager_up() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]
}

# True when the window manager has taken the screen on, or has ended.
window_manager_settled() { window_manager_up || ! kill -0 "$X_WM_PID" 2>/dev/null; }

stop_x_desktop() {
    [ -z "$X_WM_PID" ] || stop_process "$X_WM_PID"
    [ -z "$X_SERVER_PID" ] || stop_process "$X_SERVER_PID"
    X_WM_PID=""
    X_SERVER_PID=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    screen=""
    if [ "${1:-}" = --screen ]; then
        screen=$2
        shift 2
    fi
    [ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxDEPTH] COMMAND..." >&2; exit 2; }
    trap stop_x_desktop EXIT
    trap 'exit 1' INT TERM
    start_x_desktop $screen
    status=0
    "$@" || status=$?
    exit $status
fi
