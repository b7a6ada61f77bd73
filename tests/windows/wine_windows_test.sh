#!/usr/bin/env bash
# The Windows program's windows under Wine, on the private X server of the
# end-to-end tests. Wine draws the frame that Windows would draw, so the
# outer rectangles that count are its own, not the X window manager's: the
# frameless information window, centred on the main window, shows that the
# main window stands at 19, 12 with 765 x 556, as the program placed it.
source "$(dirname "$0")/../e2e/desktop.sh"
start_desktop
start_game

read -r _ _ cw ch < <(client_geometry "$MAIN")
[ "${cw}x${ch}" = "757x529" ] || fail "main client area ${cw}x${ch}"
xprop -id "$MAIN" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the main window has no icon"

# Off the task bar, as windows owned by the main window.
off_task_bar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
off_task_bar "$MAIN" && fail "the main window is off the task bar"

open_information_window
read -r ix iy iw ih < <(client_geometry "$INFO")
[ "$ix,$iy ${iw}x${ih}" = "118,161 567x258" ] ||
    fail "information window at $ix,$iy ${iw}x${ih}, expected 118,161 567x258"
off_task_bar "$INFO" || fail "the information window is on the task bar"

# Its button shows the solution window, which plays: frame 0 gives way to
# frame 1 after a second.
click_at "$INFO" 502 238
wait_for 30 visible_window Solution || fail "the solution window did not show"
SOLUTION=$(visible_window Solution)
read -r _ _ sw sh < <(client_geometry "$SOLUTION")
[ "${sw}x${sh}" = "758x501" ] || fail "solution window ${sw}x${sh}"
off_task_bar "$SOLUTION" || fail "the solution window is on the task bar"
xprop -id "$SOLUTION" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the solution window has no icon"
import -window "$SOLUTION" "$WORK/solution-first.ppm"
changed() {
    import -window "$SOLUTION" "$WORK/solution-now.ppm"
    [ "$(pixel_difference "$WORK/solution-first.ppm" "$WORK/solution-now.ppm")" != "0" ]
}
wait_for 40 changed || fail "the solution does not play"

# Minimising the main window takes the others along; restoring brings them back.
secondary_gone() { no_window Informations && no_window Solution; }
xdotool windowminimize "$MAIN"
wait_for 30 secondary_gone ||
    fail "the secondary windows stayed when the main window was minimised"
wmctrl -i -a "$MAIN"
wait_for 30 visible_window Informations || fail "the information window did not come back"
wait_for 30 visible_window Solution || fail "the solution window did not come back"

# A close request to the main window ends the program with exit code 0.
wmctrl -i -c "$MAIN"
expect_exit 0

echo "wine windows: all checks passed"
