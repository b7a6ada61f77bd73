#!/usr/bin/env bash
# The pointer's shape over the real main window is that of the element a click
# there would reach, also when what lies under a resting pointer changes
# without the mouse moving: after a loss the pictures are disabled (the
# arrow), and Enter replays, enabling them again (the hand at once).
source "$(dirname "$0")/desktop.sh"
SHAPE=$(dirname "$RENDER")/pointer_shape
start_desktop
start_game

# The pointer's shape once the desktop has had a moment to show it.
shape() {
    sleep 0.4
    "$SHAPE" || fail "the pointer's shape cannot be read"
}
rest_on() { xdotool mousemove --window "$MAIN" "$1" "$2"; }

read -r wx wy < <("$RENDER" centre loupd)
read -r ax ay < <("$RENDER" centre Image1)
# The river below the arrows: bare window.
rest_on 378 480
arrow=$(shape)
rest_on "$wx" "$wy"
hand=$(shape)
[ "$hand" != "$arrow" ] || fail "the hand and the arrow look alike ($hand)"

# Crossing alone loses; the pictures no longer answer, the pointer over the
# wolf is the arrow.
click_at "$MAIN" "$ax" "$ay"
board_matches loss Image1
rest_on "$wx" "$wy"
[ "$(shape)" = "$arrow" ] || fail "over the disabled wolf the pointer is not the arrow"

# Enter replays while the pointer rests on the wolf: the hand, without a move.
xdotool key Return
board_matches replay
[ "$(shape)" = "$hand" ] || fail "after the replay the resting pointer over the wolf is not the hand"

# Putting the wolf into the boat by a click hides it under the pointer: what
# lies beneath is the bank, the arrow.
xdotool click 1
board_matches wolf-boarded loupd
[ "$(shape)" = "$arrow" ] || fail "over the wolf's empty place the pointer is not the arrow"

echo "pointer: all checks passed"
