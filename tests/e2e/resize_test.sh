#!/usr/bin/env bash
# Resizing the real main window: smaller than the board brings up scroll bars,
# larger shows more of the window colour; each time the window shows what the
# test renderer draws for a client area of that size.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

for size in "500 400" "700 529" "900 650"; do
    read -r w h <<<"$size"
    xdotool windowsize "$MAIN" "$w" "$h"
    wait_for 30 sh -c "client_size=\$(xwininfo -id $MAIN | awk '/Width:/{w=\$2} /Height:/{h=\$2} END{print w\"x\"h}'); [ \"\$client_size\" = ${w}x${h} ]" ||
        fail "the window did not take the size ${w}x${h}"
    board_matches "size-${w}x${h}" "${w}x${h}"
done

echo "resize: all checks passed"
