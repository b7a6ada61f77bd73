#!/usr/bin/env bash
# A desktop of twice the usual density (Xft.dpi at 192, as the desktops set it
# when they scale by 2): every window at twice its size, each game pixel a
# 2 x 2 block, the clicks taken at the doubled places, and the secondary
# windows centred on the main window by the rules, in game pixels.
# Under Wine the density is the desktop's DPI, which Wine's server reads as it
# starts, and the frames are Wine's own: there the windows are checked to be
# centred across the main window.
source "$(dirname "$0")/desktop.sh"
start_desktop 2560x1600x24
SCALE=2
if [ -n "${PASSERIVE_LAUNCHER:-}" ]; then
    source "$(dirname "$0")/../windows/wine-server.sh"
    wine_dpi() {
        "$PASSERIVE_LAUNCHER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$1" /f >/dev/null 2>&1
        wine_server_stop
    }
    trap 'wine_dpi 96; cleanup' EXIT
    wine_dpi 192
else
    echo "Xft.dpi: 192" | xrdb -merge
fi
start_game

read -r _ _ cw ch < <(client_geometry "$MAIN")
[ "${cw}x${ch}" = "1514x1058" ] || fail "main client area ${cw}x${ch}, not 1514x1058"
board_matches start

# The pointer's shape follows the element at the doubled place: the hand over
# the wolf, the arrow over the river below the arrows.
shape() {
    xdotool mousemove --window "$MAIN" $(($1 * 2)) $(($2 * 2))
    sleep 0.4
    "$(dirname "$RENDER")/pointer_shape" || fail "the pointer's shape cannot be read"
}
read -r wx wy < <("$RENDER" centre loupd)
[ "$(shape "$wx" "$wy")" != "$(shape 378 480)" ] ||
    fail "over the wolf and over the river the pointer looks alike"

mapfile -t win < "$(dirname "$RENDER")/winning-clicks.txt"
click_elements "${win[@]}"
board_matches win "${win[@]}"

# Outer bounds in game pixels, as the window rules see them: "x y w h".
game_outer() {
    local x y w h l r t b
    read -r x y w h < <(client_geometry "$1")
    read -r l r t b < <(frame_extents "$1")
    echo $(((x - l) / 2)) $(((y - t) / 2)) $(((l + w + r + 1) / 2)) $(((t + h + b + 1) / 2))
}
# Checks that window $1 (named $2) is $3 in client area and centred on the main
# window.
centred() {
    local mx my mw mh x y w h cx cy cw ch want_x want_y
    read -r mx my mw mh < <(game_outer "$MAIN")
    read -r x y w h < <(game_outer "$1")
    read -r cx cy cw ch < <(client_geometry "$1")
    [ "${cw}x${ch}" = "$3" ] || fail "$2 window ${cw}x${ch}, not $3"
    if [ -n "${PASSERIVE_LAUNCHER:-}" ]; then
        read -r mx _ mw _ < <(client_geometry "$MAIN")
        [ $(((mx + mw / 2) - (cx + cw / 2))) -le 2 ] && [ $(((cx + cw / 2) - (mx + mw / 2))) -le 2 ] ||
            fail "$2 window not centred across the main window"
        return 0
    fi
    want_x=$((mx + (mw - w) / 2))
    want_y=$((my + (mh - h) / 2))
    [ "$want_x" -ge 0 ] || want_x=0
    [ "$want_y" -ge 0 ] || want_y=0
    [ "$x,$y" = "$want_x,$want_y" ] || fail "$2 window at $x,$y in game pixels, not $want_x,$want_y"
}

open_information_window 100
centred "$INFO" information 1134x516
click_at "$INFO" 502 238
wait_for 100 visible_window Solution || fail "the solution window did not show"
centred "$(visible_window Solution)" solution 1516x1002

echo "density: all checks passed"
