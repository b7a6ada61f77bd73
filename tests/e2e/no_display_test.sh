#!/usr/bin/env bash
# Started where there is no display, the program says so in one line and
# ends with a non-zero code, without a crash.
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY "$1" 2>"$err"
code=$?
lines=$(wc -l <"$err")
if [ "$code" -eq 0 ] || [ "$code" -ge 128 ] || [ "$lines" -ne 1 ]; then
    echo "FAIL: exit code $code with $lines lines on standard error:" >&2
    cat "$err" >&2
    exit 1
fi
echo "no display: $(cat "$err")"
