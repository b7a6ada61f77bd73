#!/usr/bin/env bash
# A minute of seeded random input over the three windows: clicks, double-clicks,
# drags, the wheel, keys, minimising and restoring, moves, resizes, and close
# requests to the secondary windows through the window manager. Then the
# replay button must bring back the start board pixel for pixel, and closing
# the main window must end the program with code 0 and nothing said (under the
# sanitizers: no report). MONKEY_SEED=N replays a run; MONKEY_SECONDS sets its
# length.
source "$(dirname "$0")/desktop.sh"

SEED=${MONKEY_SEED:-$(( $(date +%s%N) % 1000000000 ))}
SECONDS_TO_RUN=${MONKEY_SECONDS:-60}
echo "monkey: seed $SEED (replay with MONKEY_SEED=$SEED)"
RANDOM=$SEED
# Every failure names the seed.
eval "desktop_$(declare -f fail)"
fail() { desktop_fail "$* (seed $SEED)"; }

# Frames without a close button: a click meant for one window may land on
# another's frame, and closing the main window that way would end the run.
X_WM_CONFIG=$WORK/openbox.xml
sed 's|<titleLayout>.*</titleLayout>|<titleLayout>NLIM</titleLayout>|' \
    /etc/xdg/openbox/rc.xml >"$X_WM_CONFIG"
start_desktop
start_game

# Shows the two secondary windows once, to know them.
read -r qx qy < <("$RENDER" centre Image3)
open_information_window
click_at "$INFO" 502 238
wait_for 30 visible_window Solution || fail "the solution window did not show"
SOLUTION=$(visible_window Solution)

windows=("$MAIN" "$INFO" "$SOLUTION")
# Client sizes as last set, so that the pointer stays inside a client area
# (the window manager's title bars and desktop have wheel actions of their own).
declare -A width=(["$MAIN"]=757 ["$INFO"]=567 ["$SOLUTION"]=758)
declare -A height=(["$MAIN"]=529 ["$INFO"]=258 ["$SOLUTION"]=501)
keys=(Return space r alt+r s shift+r Tab Escape Left Right Up Down a 1 ctrl+r)

pick() { echo $((RANDOM % $1)); }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Runs an xdotool or wmctrl action; one on a window that the desktop has just
# taken away may fail, and that is no fault of the program.
act() { "$@" >/dev/null 2>&1 || true; }
point_in() { echo $(($(pick "${width[$1]}"))) $(($(pick "${height[$1]}"))); }

actions=0
end=$((SECONDS + SECONDS_TO_RUN))
while [ "$SECONDS" -lt "$end" ]; do
    w=${windows[$(pick 3)]}
    read -r x y < <(point_in "$w")
    action=$(pick 14)
    # The pointer only over a window on the screen, not the desktop behind.
    if [ "$action" -le 5 ] && ! viewable "$w"; then action=6; fi
    case $action in
    0 | 1 | 2) act xdotool mousemove --window "$w" "$x" "$y" click 1 ;;
    3) act xdotool mousemove --window "$w" "$x" "$y" click --repeat 2 --delay 60 1 ;;
    4)
        read -r x2 y2 < <(point_in "$w")
        act xdotool mousemove --window "$w" "$x" "$y" mousedown 1 sleep 0.05 \
            mousemove --window "$w" "$x2" "$y2" sleep 0.05 mouseup 1
        ;;
    5) act xdotool mousemove --window "$w" "$x" "$y" click "$((4 + $(pick 2)))" ;;
    6 | 7) act xdotool key "${keys[$(pick ${#keys[@]})]}" ;;
    8)
        act xdotool windowminimize "$w"
        sleep 0.$(pick 4)
        act wmctrl -i -a "$w"
        ;;
    9)
        act xdotool windowmove "$w" $(pick $((1280 - width[$w] + 1))) $(pick $((1000 - height[$w] + 1)))
        ;;
    10)
        if [ "$w" = "$MAIN" ]; then
            width[$w]=$((120 + $(pick 1000)))
            height[$w]=$((100 + $(pick 800)))
            act xdotool windowsize "$w" "${width[$w]}" "${height[$w]}"
            act xdotool windowmove "$w" 0 0
        fi
        ;;
    11) [ "$w" = "$MAIN" ] || act wmctrl -i -c "$w" ;;
    12) ! viewable "$MAIN" || act xdotool mousemove --window "$MAIN" "$qx" "$qy" click 1 ;;
    13) ! viewable "$INFO" || act xdotool mousemove --window "$INFO" 502 238 click 1 ;;
    esac
    actions=$((actions + 1))
    sleep 0.0$(pick 10)
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
        code=0
        wait "$GAME_PID" || code=$?
        GAME_PID=""
        fail "the program ended with code $code after $actions actions"
    fi
done
echo "monkey: $actions actions in $SECONDS_TO_RUN s"

# Back to the start size, alone on the screen, active; then the replay button.
# The main window comes back first: minimised, it took the others along, and
# they would come back with it.
act xdotool mouseup 1
act wmctrl -i -a "$MAIN"
sleep 0.5
act wmctrl -i -r "$MAIN" -b remove,maximized_vert,maximized_horz,shaded,fullscreen
act xdotool windowsize "$MAIN" 757 529
act xdotool windowmove "$MAIN" 19 12
for _ in 1 2 3; do
    for w in "$INFO" "$SOLUTION"; do
        ! viewable "$w" || act wmctrl -i -c "$w"
    done
    sleep 0.5
done
wait_for 30 no_window Informations || fail "the information window stayed"
wait_for 30 no_window Solution || fail "the solution window stayed"
act wmctrl -i -a "$MAIN"
sleep 0.5
click_elements Button1
board_matches after-monkey

wmctrl -i -c "$MAIN"
expect_exit 0
[ ! -s "$WORK/game.err" ] || fail "the program said something"
echo "monkey: all checks passed (seed $SEED)"
