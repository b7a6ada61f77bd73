#!/usr/bin/env bash
# Packs the Windows program for users: Passerive-VERSION.msi, the installer
# (packaging/windows/Passerive.wxs, built with wixl), and
# Passerive-VERSION-windows.zip, the same files for running without installing:
# the program, its licence, the pictures' licence and their credits.
#
#   scripts/package-windows.sh [PROGRAM.exe] [OUT-DIR]
#       (default build-windows/Passerive.exe into build-windows/dist/)
#
# The program ships without its symbols, which stay beside PROGRAM.exe in
# PROGRAM.exe.debug for reading crash reports: the shipped program names that
# file and its checksum (.gnu_debuglink), so a debugger given the program finds
# them beside it.
#
# The zip is the same bytes for the same program: its files, and the stripped
# program's header, are dated SOURCE_DATE_EPOCH (by default the date of
# debian/changelog's latest entry).
# The installer is not: wixl gives each build a new product and package code.
#
# Given a code-signing certificate (PASSERIVE_CODESIGN_P12 and the rest that
# scripts/codesign.sh reads), the program is signed before it goes into the
# installer and the zip, and the installer itself after; without one, both are
# packed unsigned and the script says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packing.sh"
exe=$(realpath "${1:-$root/build-windows/Passerive.exe}")
out=${2:-$root/build-windows/dist}
mkdir -p "$out"
out=$(realpath "$out")
version=$(passerive_version)
# The date of the zip's files, and of the stripped program's header, which
# objcopy takes from the environment.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(changelog_epoch)}
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=$work/Passerive
mkdir -p "$files"
symbols=$exe.debug
x86_64-w64-mingw32-objcopy --only-keep-debug "$exe" "$symbols"
x86_64-w64-mingw32-objcopy --strip-all --add-gnu-debuglink="$symbols" "$exe" "$files/Passerive.exe"
"$root/scripts/codesign.sh" "$files/Passerive.exe"
# Windows' own line ends for the texts, which Notepad shows either way.
sed 's/$/\r/' "$root/LICENSE" >"$files/LICENSE.txt"
sed 's/$/\r/' "$root/art/LICENSE" >"$files/LICENSE-pictures.txt"
sed 's/$/\r/' "$root/art/NOTICE" >"$files/NOTICE-pictures.txt"

# The installer's icon: the art's multi-size one, every size from 16 to 256.
icon=$root/src/art/assets/icons/passerive.ico

# The first version after this one as Windows Installer counts versions (major,
# minor, build; a fourth number is not compared): where the installer's
# replacing of its own version ends.
IFS=. read -r major minor build _ <<<"$version"
version_after=$major.${minor:-0}.$((${build:-0} + 1))

# wixl takes the files by paths relative to the source it reads.
msi=$out/Passerive-$version.msi
cp "$root/packaging/windows/Passerive.wxs" "$work/"
cp "$icon" "$work/Passerive.ico"
(cd "$work" && wixl -a x64 -D Version="$version" -D VersionAfter="$version_after" \
    -D Files=Passerive -D Icon=Passerive.ico -o "$msi" Passerive.wxs)
"$root/scripts/codesign.sh" "$msi"

zip=$out/Passerive-$version-windows.zip
zip_dated "$zip" "$files"
echo "$msi"
echo "$zip"
