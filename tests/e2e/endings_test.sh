#!/usr/bin/env bash
# How the program ends from outside: SIGTERM, SIGINT and a closing terminal's
# SIGHUP end it as closing its main window does, with code 0 and nothing said;
# an X server that goes away ends it promptly with code 1 and one line.
source "$(dirname "$0")/desktop.sh"
start_desktop

# Job control, so that the program started in the background takes SIGINT
# rather than ignoring it as a script's background commands do.
set -m
for signal in TERM INT HUP; do
    start_game
    kill -s "$signal" "$GAME_PID"
    expect_exit 0
    [ ! -s "$WORK/game.err" ] || fail "SIG$signal: the program said something"
done

start_game
stop_process "$X_SERVER_PID"
X_SERVER_PID=""
expect_exit 1
[ "$(wc -l <"$WORK/game.err")" = 1 ] && grep -q '^passerive: ' "$WORK/game.err" ||
    fail "the X server went away, and the program did not say so in one line"

echo "endings: all checks passed ($(cat "$WORK/game.err"))"
