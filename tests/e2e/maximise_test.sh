#!/usr/bin/env bash
# The solution window's fixed frame with a working maximise button: maximised,
# it fills the work area with the animation still at 1, 0, the button face
# around it and the heading and exit icon in their places; restored, it is
# 758 x 501 where it was; dragging its frame does not resize it.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

open_information_window
wmctrl -i -a "$(visible_window Informations)"
sleep 0.3
xdotool key Return
wait_for 30 visible_window Solution || fail "the solution window did not show"
SOLUTION=$(visible_window Solution)
sleep 0.5

client_size() { client_geometry "$SOLUTION" | awk '{ print $3 "x" $4 }'; }
client_place() { client_geometry "$SOLUTION" | awk '{ print $1 "," $2 }'; }
[ "$(client_size)" = 758x501 ] || fail "the solution window is $(client_size), not 758x501"
place=$(client_place)

# The window manager offers to maximise it.
actions=$(xprop -id "$SOLUTION" _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    grep -q "$action" <<<"$actions" || fail "the window manager does not offer $action"
done

# Pixels of the client area: the heading's fuchsia letters as a mask, and
# whether a rectangle is nothing but the button face.
heading_mask() {
    convert "$1" -crop 224x20+267+13 +repage -fill black +opaque '#FF00FF' "$2"
}
all_button_face() {
    [ "$(convert "$1" -crop "$2" +repage -fill black -opaque '#C0C0C0' -format '%[fx:maxima]' info:)" = 0 ]
}
capture "$SOLUTION" "$WORK/normal.ppm"
heading_mask "$WORK/normal.ppm" "$WORK/heading-normal.ppm"

# Maximised: the work area, less the frame.
wmctrl -i -r "$SOLUTION" -b add,maximized_vert,maximized_horz
read -r _ _ area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
expected=""
for _ in $(seq 30); do
    sleep 0.2
    read -r fl fr ft fb < <(frame_extents "$SOLUTION")
    expected="$((area_w - fl - fr))x$((area_h - ft - fb))"
    [ "$(client_size)" = "$expected" ] && break
done
[ "$(client_size)" = "$expected" ] || fail "maximised to $(client_size), not the work area's $expected"
sleep 0.5
capture "$SOLUTION" "$WORK/maximised.ppm"
read -r _ _ w h < <(client_geometry "$SOLUTION")
all_button_face "$WORK/maximised.ppm" "$((w - 758))x${h}+758+0" ||
    fail "right of the animation is not all button face"
all_button_face "$WORK/maximised.ppm" "758x$((h - 500))+0+500" ||
    fail "below the animation is not all button face"
all_button_face "$WORK/maximised.ppm" "1x500+0+0" || fail "left of the animation is not button face"
all_button_face "$WORK/maximised.ppm" "757x500+1+0" && fail "the animation is not at 1, 0"
heading_mask "$WORK/maximised.ppm" "$WORK/heading-maximised.ppm"
[ "$(pixel_difference "$WORK/heading-normal.ppm" "$WORK/heading-maximised.ppm")" = 0 ] ||
    fail "the heading moved when maximised"

# Restored: its size, where it was.
wmctrl -i -r "$SOLUTION" -b remove,maximized_vert,maximized_horz
wait_for 30 sh -c "[ \"\$(xwininfo -id $SOLUTION | awk '/Width:/{w=\$2} /Height:/{h=\$2} END{print w\"x\"h}')\" = 758x501 ]" ||
    fail "restored to $(client_size), not 758x501"
sleep 0.3
[ "$(client_place)" = "$place" ] || fail "restored at $(client_place), not where it was ($place)"

# Dragging the frame's lower right corner, or asking for another size, leaves
# it as it is.
read -r x y w h < <(client_geometry "$SOLUTION")
read -r fl fr ft fb < <(frame_extents "$SOLUTION")
xdotool mousemove $((x + w + fr - 1)) $((y + h + fb - 1)) mousedown 1
for step in 20 40 60 80 100; do
    xdotool mousemove $((x + w + fr - 1 + step)) $((y + h + fb - 1 + step))
    sleep 0.05
done
xdotool mouseup 1
sleep 1
[ "$(client_size)" = 758x501 ] || fail "dragging the frame resized the window to $(client_size)"
xdotool windowsize "$SOLUTION" 900 700
sleep 1
[ "$(client_size)" = 758x501 ] || fail "a resize request resized the window to $(client_size)"

# The exit icon is where it was: it hides the window.
click_at "$SOLUTION" 132 18
wait_for 30 no_window Solution || fail "the exit icon did not hide the solution window"

echo "maximise: all checks passed"
