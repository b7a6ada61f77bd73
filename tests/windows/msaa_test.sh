#!/usr/bin/env bash
# The Windows program as a screen reader finds it through MSAA, under Wine on
# the private X server of the end-to-end tests: a client of our own
# ($PASSERIVE_MSAA_CLIENT) reads the main window's children (names, roles,
# places on the screen, the button with the keyboard) and plays the
# seven-crossing win by their default actions alone, hearing the texts
# announced on the way; the board it leaves must be the test renderer's,
# pixel for pixel.
source "$(dirname "$0")/../e2e/desktop.sh"
CLIENT=$(realpath "${PASSERIVE_MSAA_CLIENT:?the MSAA client program}")
TITLE='Passerive et plus...'

# The client reads its arguments as UTF-16 from Wine, which converts them
# from the locale's character set: UTF-8 here, as the names are. Its lines
# end as Windows text ends them.
client() { LC_ALL=C.UTF-8 "$PASSERIVE_LAUNCHER" "$CLIENT" "$TITLE" "$@" | tr -d '\r'; }

# The name a reader hears for the element named $1 in the program.
declare -A PIECE=([flamme]="Le feu" [baton]="Le bâton" [loup]="Le loup" [chevre]="La chèvre"
    [chou]="Le chou" [batelin]="Batelin")
declare -A PLACE=([d]=", sur la rive de départ" [pd]=", dans le bateau, côté départ"
    [pr]=", dans le bateau, côté arrivée" [a]=", sur la rive d'arrivée")
declare -A OTHER=([Image1]="Traverser la rivière" [Image2]="Revenir à la rive de départ"
    [Image3]="Règles du jeu" [Button1]="Rejouer")
spoken_name() {
    if [ -n "${OTHER[$1]:-}" ]; then
        echo "${OTHER[$1]}"
    elif [[ $1 =~ ^(flamme|baton|loup|chevre|chou|batelin)(d|pd|pr|a)$ ]]; then
        echo "${PIECE[${BASH_REMATCH[1]}]}${PLACE[${BASH_REMATCH[2]}]}"
    else
        fail "no spoken name known for $1"
    fi
}

# The child lines of a listing ("ROLE L T W H FOCUSED NAME") for the child
# named $2 in listing $1.
child_line() { awk -v name="$2" '$1 != "window" && $1 != "client" && $1 != "focus" {
        line = $0; for (i = 1; i <= 6; i++) sub(/^[^ ]+ /, "", line); if (line == name) print }' "$1"; }

# Checks listing $1 against the program: the client area where the window
# manager has it, and each element named in $2... a push button of its
# spoken name whose centre is where the test renderer puts the element.
check_listing() {
    local listing=$1 element name line x y cx cy role l t w h
    shift
    read -r x y w h < <(client_geometry "$MAIN")
    grep -qx "window $x $y $w $h" "$listing" || fail "the client area is not at $x $y ${w}x$h"
    grep -qx "client $x $y $w $h" "$listing" || fail "MSAA places the client area elsewhere than at $x $y ${w}x$h"
    for element in "$@"; do
        name=$(spoken_name "$element")
        line=$(child_line "$listing" "$name")
        [ -n "$line" ] || fail "no child named \"$name\""
        read -r role l t w h _ <<<"$line"
        [ "$role" = pushbutton ] || fail "\"$name\" is a $role, not a push button"
        read -r cx cy < <("$RENDER" centre "$element")
        [ "$((l - x + w / 2)) $((t - y + h / 2))" = "$cx $cy" ] ||
            fail "\"$name\" is centred at $((l - x + w / 2)),$((t - y + h / 2)), not at $cx,$cy"
    done
}

start_desktop
start_game

client list >"$WORK/start.txt" || fail "the client could not read the main window"
check_listing "$WORK/start.txt" flammed batond loupd chevred choud Image1 Image3 Button1
child_line "$WORK/start.txt" "0 voyage" | grep -q '^statictext ' || fail "no trip count to read"
# The keyboard stays on the replay button once the window is active: its
# state says so, and so does the client area's focus (its child id, the
# button's place among the children).
rejouer_focused() {
    client list >"$WORK/focus.txt" || return 1
    child_line "$WORK/focus.txt" Rejouer | grep -q ' focused Rejouer$' || return 1
    local id
    id=$(awk '$1 != "window" && $1 != "client" && $1 != "focus" { n++ }
        / focused Rejouer$/ { print n; exit }' "$WORK/focus.txt")
    grep -qx "focus $id" "$WORK/focus.txt"
}
wmctrl -i -a "$MAIN"
wait_for 100 rejouer_focused || fail "Rejouer does not hold the keyboard ($(grep -h '^focus\| focused ' "$WORK/focus.txt"))"

mapfile -t win < "$(dirname "$RENDER")/winning-clicks.txt"
presses=()
for element in "${win[@]}"; do
    read -r cx cy < <("$RENDER" centre "$element")
    presses+=("$(spoken_name "$element")" "$cx" "$cy")
done
client press "${presses[@]}" >"$WORK/presses.txt" || fail "the win could not be played through MSAA"
board_matches win "${win[@]}"
# What NVDA reads out as it happens: the trip count at each crossing, then
# the win.
for said in "1 voyage" "7 voyages" "GAGNÉ !!!"; do
    grep -qx "live $said" "$WORK/presses.txt" || fail "\"$said\" was not announced ($(grep -c '^live ' "$WORK/presses.txt") announcements)"
done

client list >"$WORK/win.txt" || fail "the client could not read the main window"
child_line "$WORK/win.txt" "GAGNÉ !!!" | grep -q '^statictext ' || fail "no win message to read"

# A new game, and crossing alone at once: a loss, read out as it happens and
# drawn as the test renderer draws it.
presses=()
for element in Button1 Image1; do
    read -r cx cy < <("$RENDER" centre "$element")
    presses+=("$(spoken_name "$element")" "$cx" "$cy")
done
client press "${presses[@]}" >"$WORK/loss.txt" || fail "the loss could not be played through MSAA"
board_matches loss Image1
grep -qx "live Le loup a mangé la chèvre !" "$WORK/loss.txt" || fail "the loss was not announced"

wmctrl -i -c "$MAIN"
expect_exit 0
echo "msaa: all checks passed"
