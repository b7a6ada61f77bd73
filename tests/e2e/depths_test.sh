#!/usr/bin/env bash
# Screens of fewer colours. On 16 bits a pixel, every pixel is within a 5-bit
# step of the test renderer's, with the server's own rounding (12). On 8 bits a
# pixel, the windows use a colour map holding a cube of six levels a channel,
# and every pixel shows the cube's nearest colour: no channel more than half a
# level (25) off. Drawing where it cannot is no silent blank window: an 8-bit
# true-colour visual forced on the windows ends the program with one line.
source "$(dirname "$0")/desktop.sh"

for case in "16 12" "8 25"; do
    read -r depth tolerance <<<"$case"
    start_desktop "1280x1024x$depth"
    start_game
    export BOARD_TOLERANCE=$tolerance
    board_matches "start-$depth"
    click_elements chevred Image1
    board_matches "goat-over-$depth" chevred Image1
    wmctrl -i -c "$MAIN"
    expect_exit 0
    [ ! -s "$WORK/game.err" ] || fail "the program complained on a $depth-bit screen"
    [ "$depth" = 8 ] || stop_x_desktop
done
unset BOARD_TOLERANCE

# SDL knows no layout for Xvfb's 8-bit true-colour visual.
true_colour=$(xdpyinfo | awk '/visual id:/ { id = $3 } /class:/ { class = $2 }
    /depth:/ && class == "TrueColor" && $2 == 8 { print id; exit }')
[ -n "$true_colour" ] || fail "the 8-bit screen offers no true-colour visual"
code=0
SDL_VIDEO_X11_WINDOW_VISUALID=$true_colour timeout 20 "$PROGRAM" 2>"$WORK/forced.err" || code=$?
[ "$code" = 1 ] && [ "$(wc -l <"$WORK/forced.err")" = 1 ] && grep -q '^passerive: ' "$WORK/forced.err" ||
    fail "with a visual it cannot draw in: exit code $code, and said: $(cat "$WORK/forced.err")"

echo "depths: all checks passed ($(cat "$WORK/forced.err"))"
