#!/usr/bin/env bash
# The Windows installer under Wine, as an administrator would deploy it: the
# package says per-machine and 64-bit; `msiexec /i /qn` installs the program,
# its licences and credits into Program Files\Passerive, a Start-menu shortcut
# to it and an entry among the installed programs; the installed program plays
# to a win (the play script); `msiexec /x /qn` takes every file, the shortcut
# and the entry away again.
#
#   WINEPREFIX=DIR tests/windows/msi_test.sh Passerive-VERSION.msi RENDER_BOARD
#
# Run with a Wine server up for WINEPREFIX (scripts/check-windows.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-server.sh"
msi=$(realpath "$1")
render=$2
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix}"
# Wine's menu builder would write desktop entries into the home folder.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
version=$(basename "$msi" .msi)
version=${version#Passerive-}

# The package's own declarations.
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "the package is not a 64-bit one"
properties=$(msiinfo export "$msi" Property)
grep -q "^ALLUSERS	1" <<<"$properties" || fail "the package is not per-machine"
grep -q "^UpgradeCode	{C92075CF-333C-4D5C-989A-0BFECD89C5B3}" <<<"$properties" ||
    fail "the upgrade code is not Passerive's"

"$here/wine-run.sh" msiexec /i "$msi" /qn || fail "msiexec /i exited with $?"
dir=$WINEPREFIX/drive_c/Program\ Files/Passerive
for f in Passerive.exe LICENSE.txt LICENSE-pictures.txt NOTICE-pictures.txt; do
    [ -s "$dir/$f" ] || fail "$f is not installed in Program Files\\Passerive"
done

# Wine puts the shortcut into the user's Start menu even for a per-machine
# install; it must lead to the installed program.
shortcuts() { find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Passerive.lnk'; }
shortcut=$(shortcuts)
[ -n "$shortcut" ] || fail "no Start-menu shortcut Passerive"
target='C:\Program Files\Passerive\Passerive.exe'
texts=$(strings "$shortcut"; strings -el "$shortcut")
grep -qiF "$target" <<<"$texts" ||
    fail "the shortcut does not lead to $target"

# Among the installed programs, for the whole machine: name, publisher,
# version, and the icon, which Windows takes from the product's registration.
query() { "$here/wine-run.sh" reg query "$@" 2>/dev/null | tr -d '\r'; }
key_of() { query "$1" /s | awk -v name="$2" '/^HKEY/ { key = $0 } $0 ~ name { print key; exit }'; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry=$(key_of "$uninstall" 'DisplayName +REG_SZ +Passerive$')
[ -n "$entry" ] || fail "no entry Passerive among the installed programs"
values=$(query "$entry")
for value in "Publisher.*The Passerive developers" "DisplayVersion.*$version"; do
    grep -q "$value" <<<"$values" || fail "the installed programs' entry lacks $value"
done
product=$(key_of 'HKLM\Software\Classes\Installer\Products' 'ProductName +REG_SZ +Passerive$')
icon=$(query "$product" /v ProductIcon | sed -n 's/.*ProductIcon *REG_SZ *//p')
icon_file=$WINEPREFIX/drive_c/$(sed 's/^C:.//; s@\\@/@g' <<<"$icon")
[ -s "$icon_file" ] || fail "the product's icon ($icon) is not there"

# Wine's desktop, started without a display by msiexec, would be the play's
# desktop too: a new Wine server for it.
wine_server_stop
PASSERIVE_LAUNCHER=$here/wine-run.sh bash "$here/../e2e/play_test.sh" "$dir/Passerive.exe" "$render" ||
    fail "the installed program did not play to a win"

"$here/wine-run.sh" msiexec /x "$msi" /qn || fail "msiexec /x exited with $?"
left=$(find "$dir" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "left after removal: $left"
[ -z "$(shortcuts)" ] || fail "the shortcut is left after removal"
if [ -n "$(key_of "$uninstall" 'DisplayName +REG_SZ +Passerive$')" ]; then
    fail "the installed programs' entry is left after removal"
fi
echo "msi: installed, played to a win and removed cleanly"
