#!/usr/bin/env bash
# The windows' lives on a real desktop: where the main window starts, where
# the information window first shows, close requests, and minimising, alone
# or with the main window.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

read -r cx cy cw ch < <(client_geometry "$MAIN")
read -r fl fr ft fb < <(frame_extents "$MAIN")
[ "$((cx - fl)),$((cy - ft))" = "19,12" ] || fail "main frame at $((cx - fl)),$((cy - ft))"
[ "${cw}x${ch}" = "757x529" ] || fail "main client area ${cw}x${ch}"
xprop -id "$MAIN" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the main window has no icon"
outer_w=$((fl + cw + fr))
outer_h=$((ft + ch + fb))

# The question-mark icon shows the information window, centred by the outer
# sizes that the window manager reports (with 765 x 556 it would be 118, 161).
open_information_window
read -r qx qy < <("$RENDER" centre Image3)
read -r ix iy iw ih < <(client_geometry "$INFO")
read -r il ir it ib < <(frame_extents "$INFO")
want_x=$((19 + (outer_w - (il + iw + ir)) / 2))
want_y=$((12 + (outer_h - (it + ih + ib)) / 2))
[ "$((ix - il)),$((iy - it))" = "$want_x,$want_y" ] ||
    fail "information window at $((ix - il)),$((iy - it)), expected $want_x,$want_y"
[ "${iw}x${ih}" = "567x258" ] || fail "information window ${iw}x${ih}"

# A close request to it only hides it; the program goes on.
wmctrl -i -c "$INFO"
wait_for 30 no_window Informations ||
    fail "the information window did not hide"
kill -0 "$GAME_PID" || fail "the program ended on a secondary window's close request"

# Shown again, it comes back where it was.
click_at "$MAIN" "$qx" "$qy"
wait_for 30 visible_window Informations || fail "the information window did not show again"
read -r ix2 iy2 _ _ < <(client_geometry "$(visible_window Informations)")
[ "$ix2,$iy2" = "$ix,$iy" ] || fail "shown again at $ix2,$iy2, not $ix,$iy"

# Its button shows the solution window, centred the same way with its own
# frame; a close request through its title bar only hides it.
click_at "$(visible_window Informations)" 502 238
wait_for 30 visible_window Solution || fail "the solution window did not show"
SOLUTION=$(visible_window Solution)
read -r sx sy sw sh < <(client_geometry "$SOLUTION")
read -r sl sr st sb < <(frame_extents "$SOLUTION")
want_x=$((19 + (outer_w - (sl + sw + sr)) / 2))
want_y=$((12 + (outer_h - (st + sh + sb)) / 2))
[ "$((sx - sl)),$((sy - st))" = "$want_x,$want_y" ] ||
    fail "solution window at $((sx - sl)),$((sy - st)), expected $want_x,$want_y"
[ "${sw}x${sh}" = "758x501" ] || fail "solution window ${sw}x${sh}"
xprop -id "$SOLUTION" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the solution window has no icon"
wmctrl -i -c "$SOLUTION"
wait_for 30 no_window Solution ||
    fail "the solution window did not hide"
kill -0 "$GAME_PID" || fail "the program ended on the solution window's close request"

# Minimising the main window takes it along; restoring brings it back.
xdotool windowminimize "$MAIN"
wait_for 30 no_window Informations ||
    fail "the information window stayed when the main window was minimised"
wmctrl -i -a "$MAIN"
wait_for 30 visible_window Informations || fail "the information window did not come back"
kill -0 "$GAME_PID" || fail "the program ended"

# Closed while minimised on its own, it is gone: neither the window manager
# nor another program that maps it (as wmctrl's activation does) brings it
# back, and once shown again it closes as ever.
INFO=$(visible_window Informations)
xdotool windowminimize "$INFO"
wait_for 30 no_window Informations || fail "the information window did not minimise"
wmctrl -i -c "$INFO"
sleep 0.5
wmctrl -i -a "$INFO"
sleep 1
no_window Informations || fail "a closed minimised window came back"
click_at "$MAIN" "$qx" "$qy"
wait_for 30 visible_window Informations || fail "the information window did not show again"
wmctrl -i -c "$(visible_window Informations)"
wait_for 30 no_window Informations || fail "the information window did not close again"

# A close request to the main window ends the program with exit code 0.
wmctrl -i -c "$MAIN"
expect_exit 0

echo "windows: all checks passed"
