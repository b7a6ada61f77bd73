#!/usr/bin/env bash
# The game starts no other program: with no session message bus running, the
# one exec of a whole session, from start to close, is the program's own.
source "$(dirname "$0")/desktop.sh"
start_desktop

unset DBUS_SESSION_BUS_ADDRESS
# The leak checker cannot work under a tracer; the other tests run it.
export ASAN_OPTIONS=detect_leaks=0
start_game strace -f -qq -e trace=execve -e signal=none -o "$WORK/execs"
click_elements chevred Image1
wmctrl -i -c "$MAIN"
expect_exit 0
execs=$(grep -c 'execve(' "$WORK/execs")
[ "$execs" = 1 ] || fail "$execs execs instead of one: $(cat "$WORK/execs")"

echo "no other program: all checks passed"
