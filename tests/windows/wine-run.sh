#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in the Wine prefix $WINEPREFIX,
# which is made on first use: no crash dialog (a crash would otherwise wait
# behind it), no .NET or HTML engine to install.
#
#   WINEPREFIX=DIR tests/windows/wine-run.sh PROGRAM.exe [ARG...]
#   WINEPREFIX=DIR tests/windows/wine-run.sh      # only makes the prefix
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix to use}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -e "$WINEPREFIX/.passerive-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$WINEPREFIX/.passerive-ready" ]; then
        wine wineboot --init >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            >/dev/null 2>&1
        touch "$WINEPREFIX/.passerive-ready"
    fi
    exec 9>&-
fi
[ $# -gt 0 ] || exit 0
exec wine "$@"
