#!/usr/bin/env bash
# The Windows packages as scripts/package-windows.sh leaves them, read on this
# machine: the zip holds the program, its licence, the pictures' licence and
# their credits in a folder Passerive/, the installer's cabinet the same files
# with the same bytes; the program in them carries no symbols and no debugging
# sections, and a debugger given it beside the symbols kept in the build names
# the game's own functions (the link holds their file's name and checksum); the
# program's version resource and the installer's properties name the same
# product, maker and version, the installer's file name's.
#
#   tests/windows/package_test.sh Passerive-VERSION.msi PROGRAM.exe.debug
#
# The zip is the one beside the installer, Passerive-VERSION-windows.zip.
set -euo pipefail
msi=$(realpath "$1")
symbols=$(realpath "$2")
zip=${msi%.msi}-windows.zip
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/zip" "$work/msi"
unzip -q "$zip" -d "$work/zip"
msiextract -C "$work/msi" "$msi" >/dev/null
listing=$(cd "$work/zip" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected="./Passerive/LICENSE-pictures.txt ./Passerive/LICENSE.txt ./Passerive/NOTICE-pictures.txt ./Passerive/Passerive.exe "
[ "$listing" = "$expected" ] || fail "the zip holds $listing"
diff -r "$work/zip" "$work/msi" >&2 || fail "the installer's files differ from the zip's"

program=$work/zip/Passerive/Passerive.exe
# What Windows shows of each (the file's properties, the installed programs'
# list): the version resource read by exiftool, the installer's Property table.
version=$(basename "$msi" .msi)
version=${version#Passerive-}
property() { msiinfo export "$msi" Property | tr -d '\r' | sed -n "s/^$1	//p"; }
while read -r resource msi_property expected; do
    in_program=$(exiftool -q -q -s3 -"$resource" "$program")
    in_msi=$(property "$msi_property")
    [ "$in_program" = "$expected" ] && [ "$in_msi" = "$expected" ] ||
        fail "the program's $resource is \"$in_program\", the installer's $msi_property \"$in_msi\"; both should be \"$expected\""
done <<EOF
ProductName ProductName Passerive
ProductVersion ProductVersion $version
FileVersion ProductVersion $version
CompanyName Manufacturer The Passerive developers
EOF

sections=$(x86_64-w64-mingw32-objdump -h "$program" | awk '$2 ~ /^\./ { print $2 }')
debugging=$(grep '^\.debug' <<<"$sections" | tr '\n' ' ' || true)
[ -z "$debugging" ] || fail "the shipped program carries debugging sections: $debugging"
grep -qx '\.gnu_debuglink' <<<"$sections" || fail "the shipped program names no symbols (.gnu_debuglink)"
x86_64-w64-mingw32-objdump -t "$program" | grep -qx 'no symbols' ||
    fail "the shipped program carries its symbol table"

# A crash report gives addresses: a debugger reading the shipped program finds
# the symbols beside it by the link, and only if their checksum is the one the
# link holds, and names a function of the main window from its address.
cp "$symbols" "$work/zip/Passerive/"
read -r address name < <(x86_64-w64-mingw32-nm -C "$symbols" |
    sed -n 's/^\([0-9a-f]*\) T \(TForm1::[A-Za-z0-9_]*\)(.*/\1 \2/p' | head -1)
[ -n "$address" ] || fail "the symbols name no function of TForm1"
found=$(gdb -batch -ex "info symbol 0x$address" "$program" 2>&1)
grep -q "^$name" <<<"$found" || fail "the debugger names 0x$address \"$found\", not $name"
echo "package: the zip and the installer hold the same files; the program ships without" \
    "symbols ($(stat -c %s "$program") bytes), which $(basename "$symbols") gives back"
