#!/usr/bin/env bash
# The program as a screen reader sees it on Linux (AT-SPI2), through a client
# of Debian's own (atspi_client.py) on a session bus of the test's own: the
# client comes after the game (which then joins the accessibility bus), each
# window's tree matches the toolkit's description and the window's place, the
# seven-crossing win is played through actions alone and looks as the test
# renderer draws it, a loss is said, and the information and solution windows
# open and close through their buttons.
[ -n "${PASSERIVE_OWN_SESSION:-}" ] ||
    exec env PASSERIVE_OWN_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
source "$(dirname "$0")/desktop.sh"
HERE=$(dirname "$0")
DESCRIBE=$(dirname "$RENDER")/describe_board
client() { /usr/bin/python3 "$HERE/atspi_client.py" "$@" || fail "the client: $*"; }
tree_is() {
    "$DESCRIBE" "$@" >"$WORK/description" || fail "describe_board $*"
    # shellcheck disable=SC2046
    client tree $(client_geometry "$MAIN") "$WORK/description"
}

start_desktop
start_game
# The reader comes after the game: the accessibility bus starts, switched on.
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 2>/dev/null &
LAUNCHER=$!
trap 'kill $LAUNCHER 2>/dev/null; cleanup' EXIT
tree_is

mapfile -t win <"$(dirname "$RENDER")/winning-clicks.txt"
# shellcheck disable=SC2046
client press-at $(client_geometry "$MAIN" | cut -d' ' -f1-2) $("$RENDER" centre "${win[@]}")
board_matches win "${win[@]}"
tree_is "${win[@]}"

client press Rejouer "Traverser la rivière"
board_matches loss Image1
tree_is Image1
client said "$(sed -n 's/^text\t[^\t]*\t1\t\(.* !\)$/\1/p' "$WORK/description" | head -1)"

client press "Règles du jeu"
wait_for 30 visible_window Informations || fail "the information window did not show"
# shellcheck disable=SC2046
client dialog Informations $(client_geometry "$(visible_window Informations)")
client press "Voir la solution"
wait_for 30 visible_window Solution || fail "the solution window did not show"
# shellcheck disable=SC2046
client dialog Solution $(client_geometry "$(visible_window Solution)")
client press "Fermer la solution"
client gone Solution
if [ -n "$(visible_window Informations)" ]; then
    client press "Fermer les informations"
fi
client gone Informations

echo "atspi: all checks passed"
