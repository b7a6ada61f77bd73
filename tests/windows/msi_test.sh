#!/usr/bin/env bash
# The Windows installer under Wine, as an administrator would deploy it: the
# package says per-machine and 64-bit; `msiexec /i /qn` installs the program,
# its licences and credits into Program Files\Passerive, a Start-menu shortcut
# to it and an entry among the installed programs; a rebuilt installer of the
# same version, installed over it, replaces it: one entry, now the rebuild's,
# and one set of files; the installed program plays to a win (the play script);
# `msiexec /x /qn` takes every file, the shortcut and the entry away again.
#
#   WINEPREFIX=DIR tests/windows/msi_test.sh Passerive-VERSION.msi REBUILT.msi RENDER_BOARD
#
# REBUILT.msi is the same version packed again (scripts/package-windows.sh run
# a second time), which wixl gives a product code of its own. Run with a Wine
# server up for WINEPREFIX (scripts/check-windows.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-server.sh"
msi=$(realpath "$1")
rebuilt=$(realpath "$2")
render=$3
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix}"
# Wine's menu builder would write desktop entries into the home folder.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
version=$(basename "$msi" .msi)
version=${version#Passerive-}

# The packages' own declarations.
property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2	//p"; }
for package in "$msi" "$rebuilt"; do
    msiinfo suminfo "$package" | grep -q '^Template: x64;' || fail "$package is not a 64-bit package"
    [ "$(property "$package" ALLUSERS)" = 1 ] || fail "$package is not per-machine"
    [ "$(property "$package" UpgradeCode)" = "{C92075CF-333C-4D5C-989A-0BFECD89C5B3}" ] ||
        fail "the upgrade code of $package is not Passerive's"
done
product_code=$(property "$msi" ProductCode)
rebuilt_code=$(property "$rebuilt" ProductCode)
[ "$(property "$rebuilt" ProductVersion)" = "$(property "$msi" ProductVersion)" ] ||
    fail "the rebuilt package is not of the same version"
[ "$product_code" != "$rebuilt_code" ] || fail "the rebuilt package has the first one's product code"

dir=$WINEPREFIX/drive_c/Program\ Files/Passerive
shipped=(LICENSE-pictures.txt LICENSE.txt NOTICE-pictures.txt Passerive.exe)
shortcuts() { find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Passerive.lnk'; }
query() { "$here/wine-run.sh" reg query "$@" 2>/dev/null | tr -d '\r'; }
# keys_of KEY PATTERN: KEY's subkeys that hold a value line matching PATTERN.
keys_of() { query "$1" /s | awk -v name="$2" '/^HKEY/ { key = $0 } $0 ~ name { print key }'; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entries() { keys_of "$uninstall" 'DisplayName +REG_SZ +Passerive$'; }

# check_installed PRODUCT-CODE: Passerive is installed once, as that product.
check_installed() {
    local files
    files=$(cd "$dir" && find . -type f | sed 's@^\./@@' | LC_ALL=C sort | tr '\n' ' ')
    [ "$files" = "${shipped[*]} " ] || fail "Program Files\\Passerive holds: $files"
    for f in "${shipped[@]}"; do
        [ -s "$dir/$f" ] || fail "$f is empty in Program Files\\Passerive"
    done

    # Wine puts the shortcut into the user's Start menu even for a per-machine
    # install; it must lead to the installed program.
    local shortcut target='C:\Program Files\Passerive\Passerive.exe'
    shortcut=$(shortcuts)
    [ -n "$shortcut" ] || fail "no Start-menu shortcut Passerive"
    [ "$(wc -l <<<"$shortcut")" = 1 ] || fail "more than one shortcut Passerive: $shortcut"
    grep -qiF "$target" <<<"$(strings "$shortcut"; strings -el "$shortcut")" ||
        fail "the shortcut does not lead to $target"

    # Among the installed programs, for the whole machine, once: the product's
    # own entry, with name, publisher, version, and the icon, which Windows
    # takes from the product's registration.
    local entry values product icon icon_file
    entry=$(entries)
    [ -n "$entry" ] || fail "no entry Passerive among the installed programs"
    [ "$entry" = "HKEY_LOCAL_MACHINE\\${uninstall#HKLM\\}\\$1" ] ||
        fail "the entries Passerive among the installed programs are not just $1's: $entry"
    values=$(query "$entry")
    for value in "Publisher.*The Passerive developers" "DisplayVersion.*$version"; do
        grep -q "$value" <<<"$values" || fail "the installed programs' entry lacks $value"
    done
    product=$(keys_of 'HKLM\Software\Classes\Installer\Products' 'ProductName +REG_SZ +Passerive$')
    [ -n "$product" ] || fail "Passerive is not registered as a product"
    [ "$(wc -l <<<"$product")" = 1 ] || fail "Passerive is registered as more than one product: $product"
    icon=$(query "$product" /v ProductIcon | sed -n 's/.*ProductIcon *REG_SZ *//p')
    icon_file=$WINEPREFIX/drive_c/$(sed 's/^C:.//; s@\\@/@g' <<<"$icon")
    [ -s "$icon_file" ] || fail "the product's icon ($icon) is not there"
}

"$here/wine-run.sh" msiexec /i "$msi" /qn || fail "msiexec /i exited with $?"
check_installed "$product_code"
# A school deploys a rebuilt installer of the same version over the first.
"$here/wine-run.sh" msiexec /i "$rebuilt" /qn || fail "msiexec /i of the rebuilt package exited with $?"
check_installed "$rebuilt_code"

# Wine's desktop, started without a display by msiexec, would be the play's
# desktop too: a new Wine server for it.
wine_server_stop
PASSERIVE_LAUNCHER=$here/wine-run.sh bash "$here/../e2e/play_test.sh" "$dir/Passerive.exe" "$render" ||
    fail "the installed program did not play to a win"

"$here/wine-run.sh" msiexec /x "$rebuilt" /qn || fail "msiexec /x exited with $?"
left=$(find "$dir" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "left after removal: $left"
[ -z "$(shortcuts)" ] || fail "the shortcut is left after removal"
[ -z "$(entries)" ] || fail "an entry among the installed programs is left after removal"
echo "msi: installed, replaced by a rebuild of the same version, played to a win and removed cleanly"
