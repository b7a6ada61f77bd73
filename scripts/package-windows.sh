#!/usr/bin/env bash
# Packs the Windows program for users: Passerive-VERSION.msi, the installer
# (packaging/windows/Passerive.wxs, built with wixl), and
# Passerive-VERSION-windows.zip, the same files for running without installing:
# the program, its licence, the pictures' licence and their credits.
#
#   scripts/package-windows.sh [PROGRAM.exe] [OUT-DIR]
#       (default build-windows/Passerive.exe into build-windows/dist/)
#
# The zip is the same bytes for the same program: its files are dated
# SOURCE_DATE_EPOCH (by default the date of debian/changelog's latest entry).
# The installer is not: wixl gives each build a new product and package code.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$root/build-windows/Passerive.exe}")
out=${2:-$root/build-windows/dist}
mkdir -p "$out"
out=$(realpath "$out")
version=$(sed -n 's/^project(Passerive VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
: "${SOURCE_DATE_EPOCH:=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=$work/Passerive
mkdir -p "$files"
cp "$exe" "$files/Passerive.exe"
# Windows' own line ends for the texts, which Notepad shows either way.
sed 's/$/\r/' "$root/LICENSE" >"$files/LICENSE.txt"
sed 's/$/\r/' "$root/art/LICENSE" >"$files/LICENSE-pictures.txt"
sed 's/$/\r/' "$root/art/NOTICE" >"$files/NOTICE-pictures.txt"

# The installer's icon: the art's multi-size one, every size from 16 to 256.
icon=$root/src/art/assets/icons/passerive.ico

# wixl takes the files by paths relative to the source it reads.
msi=$out/Passerive-$version.msi
cp "$root/packaging/windows/Passerive.wxs" "$work/"
cp "$icon" "$work/Passerive.ico"
(cd "$work" && wixl -a x64 -D Version="$version" -D Files=Passerive -D Icon=Passerive.ico \
    -o "$msi" Passerive.wxs)

zip=$out/Passerive-$version-windows.zip
rm -f "$zip"
find "$files" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$work" && find Passerive -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip" -@)
echo "$msi"
echo "$zip"
