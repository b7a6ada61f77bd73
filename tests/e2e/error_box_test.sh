#!/usr/bin/env bash
# An error that escapes a handler, shown in the loop's error box: the program's
# windows take no input while the box is open (clicks made on them then are
# dropped, not run once it closes), the box itself answers, and the loop goes
# on with the state as the handler left it. The game raises no error, so this
# drives error_box_probe, a small window of our toolkit whose second button
# raises one; it prints each click it runs.
source "$(dirname "$0")/desktop.sh"
PROBE=$(dirname "$RENDER")/error_box_probe
start_desktop

"$PROBE" >"$WORK/probe.out" 2>"$WORK/game.err" &
GAME_PID=$!
wait_for 200 visible_window Sonde || fail "the probe's window did not appear"
WINDOW=$(visible_window Sonde)
sleep 0.3

# The box, which the window manager lists (it is a window of its own, made
# outside the toolkit).
box_window() { wmctrl -l | awk '$4 == "Error_box_probe" { print $1 }' | head -1; }
box_open() { [ -n "$(box_window)" ]; }
box_closed() { [ -z "$(box_window)" ]; }

said() { tr '\n' ' ' <"$WORK/probe.out" | sed 's/ $//'; }

# "&Erreur" counts, then raises: the box, titled with the application title.
click_at "$WINDOW" 150 22
wait_for 100 box_open || fail "no error box (the probe said: $(said))"
BOX=$(box_window)
[ "$(said)" = "error at count 1" ] || fail "the failing click said: $(said)"

# Two clicks on "&Compter" while the box is open.
click_at "$WINDOW" 50 22
sleep 0.6
click_at "$WINDOW" 50 22
sleep 0.5
[ "$(said)" = "error at count 1" ] || fail "clicks ran while the box was open: $(said)"

# The box answers its key; the clicks made meanwhile never run.
wmctrl -i -a "$BOX" 2>/dev/null || true
sleep 0.3
xdotool key --window "$BOX" Return
wait_for 50 box_closed || fail "the error box did not close on Enter"
sleep 1
[ "$(said)" = "error at count 1" ] || fail "clicks made during the box ran after it: $(said)"

# The loop goes on, from the count the failing handler left.
click_at "$WINDOW" 50 22
wait_for 30 sh -c "grep -q 'count 2' '$WORK/probe.out'" ||
    fail "the loop did not go on after the box: $(said)"
[ "$(said)" = "error at count 1 count 2" ] || fail "after the box: $(said)"

wmctrl -i -c "$WINDOW"
expect_exit 0
echo "error box: all checks passed"
