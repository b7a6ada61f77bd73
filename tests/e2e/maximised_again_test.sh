#!/usr/bin/env bash
# A maximised solution window comes back maximised however it left the screen:
# by its exit icon, by a close request through its title bar, or along with
# the minimised main window; restored at last, it is back at its size and
# place.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

open_information_window
show_solution() {
    click_at "$(visible_window Informations)" 502 238
    wait_for 30 visible_window Solution || fail "the solution window did not show"
    SOLUTION=$(visible_window Solution)
    sleep 0.5
}
show_solution
client_size() { client_geometry "$SOLUTION" | awk '{ print $3 "x" $4 }'; }
client_place() { client_geometry "$SOLUTION" | awk '{ print $1 "," $2 }'; }
place=$(client_place)

# Maximised: the work area, less the frame.
read -r _ _ area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
expect_maximised() {
    local expected="" fl fr ft fb
    for _ in $(seq 30); do
        sleep 0.2
        read -r fl fr ft fb < <(frame_extents "$SOLUTION")
        expected="$((area_w - fl - fr))x$((area_h - ft - fb))"
        [ "$(client_size)" = "$expected" ] && return 0
    done
    fail "$1: $(client_size), not the work area's $expected"
}
wmctrl -i -r "$SOLUTION" -b add,maximized_vert,maximized_horz
expect_maximised "maximised"

click_at "$SOLUTION" 132 18
wait_for 30 no_window Solution || fail "the exit icon did not hide the maximised window"
show_solution
expect_maximised "shown again after its exit icon"

wmctrl -i -c "$SOLUTION"
wait_for 30 no_window Solution || fail "a close request did not hide the maximised window"
show_solution
expect_maximised "shown again after a close request"

xdotool windowminimize "$MAIN"
wait_for 30 no_window Solution || fail "the solution window stayed when the main window was minimised"
wmctrl -i -a "$MAIN"
wait_for 30 visible_window Solution || fail "the solution window did not come back with the main window"
expect_maximised "back with the main window"

wmctrl -i -r "$SOLUTION" -b remove,maximized_vert,maximized_horz
wait_for 30 sh -c "[ \"\$(xwininfo -id $SOLUTION | awk '/Width:/{w=\$2} /Height:/{h=\$2} END{print w\"x\"h}')\" = 758x501 ]" ||
    fail "restored to $(client_size), not 758x501"
sleep 0.3
# Under Wine the place it is restored to is Wine's own reckoning after the
# window has been mapped maximised by the window manager, not yet made to
# agree with where it was: only its size is checked there.
[ -n "${PASSERIVE_LAUNCHER:-}" ] || [ "$(client_place)" = "$place" ] ||
    fail "restored at $(client_place), not where it was ($place)"

echo "maximised again: all checks passed"
