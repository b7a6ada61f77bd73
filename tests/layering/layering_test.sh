#!/usr/bin/env bash
# The rooms' include check: an include of a room that may not be used stops the
# build with the file and the header named; allowed ones and <...> pass.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include "platform/drawing/Rect.h"\n#include <vector>\n' >"$work/good.cpp"
printf '#include "platform/drawing/Rect.h"\n#include "platform/toolkit/Form.h"\n' >"$work/bad.cpp"
run() { cmake "-DALLOWED=platform/drawing;embedded" "-DFILES=$1" "-DSTAMP=$work/stamp" -P "$check"; }

run "$work/good.cpp" || { echo "FAIL: an allowed include was refused"; exit 1; }
if run "$work/bad.cpp" >"$work/out" 2>&1; then
    echo "FAIL: an include of the toolkit from the drawing room was let through"
    exit 1
fi
grep -q 'bad.cpp: includes "platform/toolkit/Form.h"' "$work/out" ||
    { echo "FAIL: the message does not name the file and the header:"; cat "$work/out"; exit 1; }
echo "layering: allowed includes pass, an upward one is refused"
