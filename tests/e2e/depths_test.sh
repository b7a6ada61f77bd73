#!/usr/bin/env bash
# Screens other than 24 bits a pixel, each drawn as exactly as its bits allow.
# On 16 bits (5, 6 and 5 a channel) every pixel holds the top bits of the test
# renderer's; on 30 bits (10 a channel) every pixel reads back at 8 bits as the
# renderer's. On 8 bits, with a colour default visual and with a grey one, the
# windows' standard colours are exact and the pictures are dithered against
# the cube by a fixed pattern: the pixels are the renderer's in those colours,
# the same on every run, and no channel a cube's step (51) from the renderer's.
# Drawing where it cannot is no silent blank window: an 8-bit true-colour
# visual forced on the windows ends the program with one line.
source "$(dirname "$0")/desktop.sh"

# Each case: the screen, Xvfb's options, and how the board is compared.
cases=(
    "16||BOARD_BITS=5,6,5"
    "30||"
    "8||BOARD_COLOURS=8bit"
    "8|-cc 1|BOARD_COLOURS=8bit"
)
for case in "${cases[@]}"; do
    IFS='|' read -r depth options comparison <<<"$case"
    # shellcheck disable=SC2086 # the options are words
    start_desktop "1280x1024x$depth" $options
    start_game
    unset BOARD_BITS BOARD_COLOURS
    [ -z "$comparison" ] || export "${comparison?}"
    name="$depth${options// /}"
    board_matches "start-$name"
    click_elements chevred Image1
    board_matches "goat-over-$name" chevred Image1
    if [ -n "${BOARD_COLOURS:-}" ]; then
        off=$("$RENDER" compare "$WORK/goat-over-$name-window.ppm" "$WORK/true.ppm" tolerance=50 \
            chevred Image1 2>&1) || fail "$name: against the renderer's true colours, $off"
    fi
    wmctrl -i -c "$MAIN"
    expect_exit 0
    [ ! -s "$WORK/game.err" ] || fail "the program complained on a $name screen"
    [ "$case" = "${cases[-1]}" ] || stop_x_desktop
done
unset BOARD_BITS BOARD_COLOURS

# SDL knows no layout for Xvfb's 8-bit true-colour visual.
# (awk reads all of xdpyinfo's output: leaving early would break its pipe.)
true_colour=$(xdpyinfo | awk '/visual id:/ { id = $3 } /class:/ { class = $2 }
    /depth:/ && class == "TrueColor" && $2 == 8 && !found { print id; found = 1 }')
[ -n "$true_colour" ] || fail "the 8-bit screen offers no true-colour visual"
code=0
SDL_VIDEO_X11_WINDOW_VISUALID=$true_colour timeout 20 "$PROGRAM" 2>"$WORK/forced.err" || code=$?
[ "$code" = 1 ] && [ "$(wc -l <"$WORK/forced.err")" = 1 ] && grep -q '^passerive: ' "$WORK/forced.err" ||
    fail "with a visual it cannot draw in: exit code $code, and said: $(cat "$WORK/forced.err")"

echo "depths: all checks passed ($(cat "$WORK/forced.err"))"
