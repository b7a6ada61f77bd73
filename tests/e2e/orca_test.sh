#!/usr/bin/env bash
# Debian's own screen reader, Orca, reads the program (AT-SPI2): started
# before the game, on a session bus of the test's own, it says the main
# window's title and the focused replay button when the window comes, and the
# loss's message after a losing crossing. Orca writes each sentence it would
# speak into its debug file, with or without a speech server.
[ -n "${PASSERIVE_OWN_SESSION:-}" ] ||
    exec env PASSERIVE_OWN_SESSION=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
source "$(dirname "$0")/desktop.sh"
SPOKEN=$WORK/orca.debug

# Orca would hold its debug file's lines in a buffer until it ends: it runs
# with its files line-buffered (orca_line_buffered.py).
spoken() { grep -o "SPEECH OUTPUT: '[^']*" "$SPOKEN" | sed "s/^SPEECH OUTPUT: '//"; }
said() { spoken | grep -qF "$1"; }
# Waits up to ten seconds for Orca to have said $1.
says() { wait_for 100 said "$1" || fail "Orca did not say \"$1\"; it said: $(spoken)"; }

start_desktop
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 2>/dev/null &
LAUNCHER=$!
# Orca's own settings, apart from the machine's; no speech server (one with
# no sound card to speak to holds Orca up): Orca logs what it would say.
export HOME=$WORK XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
# Orca refuses to start beside the user's own Orca, and --replace would end
# that one: the test says so rather than take the user's screen reader away.
! pgrep -u "$(id -u)" -x orca >/dev/null || fail "Orca runs for this user: the test cannot start its own"
/usr/bin/python3 "$(dirname "$0")/orca_line_buffered.py" --disable=speech,braille \
    --debug-file="$SPOKEN" >"$WORK/orca.out" 2>&1 &
ORCA=$!
trap 'stop_process $ORCA; stop_process $LAUNCHER; cleanup' EXIT
# Orca has started once it has written its first lines.
wait_for 150 test -s "$SPOKEN" || fail "Orca did not start"
sleep 3

start_game
says "Passerive et plus..."
says "Rejouer"

click_elements Image1
says "Le feu a brûlé le bâton !"

echo "orca: all checks passed"
