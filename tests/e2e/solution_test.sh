#!/usr/bin/env bash
# The information and solution windows on a real desktop: the exit icons, a
# reshowing after the main window moved, the game going on meanwhile, the
# button's keys, and the solution playing about a frame a second and starting
# over after its exit icon.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

# Writes the solution window's client pixels to $1 without waiting.
grab_solution() { import -window "$SOLUTION" "$1"; }
differ() { [ "$(pixel_difference "$1" "$2")" != 0 ]; }

open_information_window
read -r ix iy _ _ < <(client_geometry "$INFO")

# The exit icon hides it.
click_at "$INFO" 20 234
wait_for 30 no_window Informations || fail "the exit icon did not hide the information window"

# After the main window has moved, it comes back where it was.
xdotool windowmove "$MAIN" 300 200
sleep 0.5
open_information_window
read -r ix2 iy2 _ _ < <(client_geometry "$INFO")
[ "$ix2,$iy2" = "$ix,$iy" ] || fail "shown again at $ix2,$iy2, not where it was ($ix,$iy)"

# The game goes on while it is open: a crossing, and the board shows it.
click_elements chevred Image1
board_matches goat-over-with-info chevred Image1
no_window Informations && fail "playing hid the information window"

# Enter presses its button: the solution window shows and plays.
wmctrl -i -a "$INFO"
sleep 0.3
xdotool key Return
wait_for 30 visible_window Solution || fail "Enter did not show the solution window"
SOLUTION=$(visible_window Solution)
sleep 0.3
grab_solution "$WORK/frame0.ppm"

# The picture changes about once a second: count the changes over ten
# samples, about half a second apart.
changes=0
prev="$WORK/frame0.ppm"
start=$(date +%s%N)
for i in $(seq 1 10); do
    sleep 0.25
    grab_solution "$WORK/sample$i.ppm"
    differ "$prev" "$WORK/sample$i.ppm" && changes=$((changes + 1))
    prev="$WORK/sample$i.ppm"
done
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
want=$((elapsed_ms / 1000))
[ "$changes" -ge $((want - 1)) ] && [ "$changes" -le $((want + 1)) ] ||
    fail "$changes picture changes in $elapsed_ms ms, expected about $want"

# Its exit icon hides it; reopened more than two seconds later, it shows
# frame 0 at once.
click_at "$SOLUTION" 132 18
wait_for 30 no_window Solution || fail "the exit icon did not hide the solution window"
sleep 2.5
wmctrl -i -a "$INFO"
sleep 0.3
xdotool key s
wait_for 30 visible_window Solution || fail "S did not show the solution window"
# (Frame 0 lasts a second; frame 12 would stay two if the wait started over.)
started_over=no
for i in 1 2 3; do
    sleep 0.2
    grab_solution "$WORK/reopened$i.ppm"
    differ "$WORK/frame0.ppm" "$WORK/reopened$i.ppm" || { started_over=yes; break; }
done
[ "$started_over" = yes ] || {
    cp "$WORK/frame0.ppm" "$WORK/reopened3.ppm" /tmp/ 2>/dev/null || true
    fail "reopening did not show frame 0 at once (see /tmp/frame0.ppm, /tmp/reopened3.ppm)"
}
kill -0 "$GAME_PID" || fail "the program ended"

# A centring that would put the window left of the screen puts it at 0.
wmctrl -i -c "$MAIN"
expect_exit 0
start_game
xdotool windowmove "$MAIN" -120 300
sleep 0.5
read -r mx my mw mh < <(client_geometry "$MAIN")
read -r fl fr ft fb < <(frame_extents "$MAIN")
main_left=$((mx - fl))
[ "$main_left" -lt -99 ] || fail "the main window could not be moved left of the screen ($main_left)"
open_information_window
read -r ix iy _ _ < <(client_geometry "$INFO")
[ "$ix" = 0 ] || fail "the information window's left is $ix, not 0 (main window at $main_left)"

echo "solution: all checks passed"
