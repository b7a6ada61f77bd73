#!/usr/bin/env bash
# A screen reader's client presses a few hundred push buttons drawn at random
# in every window, reading the windows whole now and then, while the program
# (the sanitized build) answers on its bridge's thread; then the program must
# still play, and end on its main window's closing with code 0 and nothing
# said (under the sanitizers: no leak, no error). ATSPI_MONKEY_SEED=N replays
# a run.
[ -n "${PASSERIVE_OWN_SESSION:-}" ] ||
    exec env PASSERIVE_OWN_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
source "$(dirname "$0")/desktop.sh"
SEED=${ATSPI_MONKEY_SEED:-$(($(date +%s%N) % 1000000000))}
echo "atspi monkey: seed $SEED (replay with ATSPI_MONKEY_SEED=$SEED)"
client() { /usr/bin/python3 "$(dirname "$0")/atspi_client.py" "$@" || fail "the client: $* (seed $SEED)"; }

start_desktop
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 2>/dev/null &
LAUNCHER=$!
trap 'kill $LAUNCHER 2>/dev/null; cleanup' EXIT
start_game

client random 300 "$SEED"
for w in Solution Informations; do
    [ -z "$(visible_window $w)" ] || wmctrl -i -c "$(visible_window $w)"
done
wait_for 30 no_window Informations || fail "the information window stayed"
wait_for 30 no_window Solution || fail "the solution window stayed"
client act Rejouer
board_matches after-random

wmctrl -i -c "$MAIN"
expect_exit 0
[ ! -s "$WORK/game.err" ] || fail "the program said something (seed $SEED)"
echo "atspi monkey: all checks passed (seed $SEED)"
