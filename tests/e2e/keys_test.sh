#!/usr/bin/env bash
# Enter, the space bar and R start a new game at any point, in the real
# program's active main window.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

# Enter after a loss.
click_elements Image1
board_matches loss Image1
xdotool key Return
board_matches replay-enter

# The space bar in the middle of a game.
click_elements chevred Image1
board_matches goat-over chevred Image1
xdotool key space
board_matches replay-space

# R, plain and with Alt, in the middle of a game.
for keys in r alt+r; do
    click_elements loupd
    board_matches wolf-aboard loupd
    xdotool key "$keys"
    board_matches "replay-$keys"
done

echo "keys: all checks passed"
