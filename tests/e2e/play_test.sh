#!/usr/bin/env bash
# Plays the real program by clicks on a private X server and checks that its
# window shows exactly what the test renderer draws for the same moves: the
# start, the seven-crossing win, a replay and a loss.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

board_matches start

mapfile -t win < "$(dirname "$RENDER")/winning-clicks.txt"
click_elements "${win[@]}"
board_matches win "${win[@]}"

# The replay button starts a new game; crossing alone at once then leaves
# every forbidden pair together: a loss.
click_elements Button1
board_matches replay
click_elements Image1
board_matches loss Image1

echo "play: all checks passed"
