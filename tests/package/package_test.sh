#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage
# (scripts/package-deb.sh) and checks them as Debian and a player's system
# would take them: the changelog's latest entry is the version and date of
# CMakeLists.txt; lintian finds no error and no warning in the .deb or the
# .dsc (the informational tags left are printed); unpacked into a private root, the menu entry and the
# AppStream record validate cleanly, the entry's program and icon are there,
# the icon comes at every size with the size its folder names (the 32-pixel one
# being MAINICON itself), and the unpacked program shows its board on a private
# desktop with its windows carrying the class the entry names.
#
#   tests/package/package_test.sh [render_board]     (default build/tests/render_board)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
render=${1:-$root/build/tests/render_board}

version=$(sed -n 's/^project(Passerive VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
date=$(sed -n 's/^set(PASSERIVE_RELEASE_DATE \([0-9-]*\))/\1/p' "$root/CMakeLists.txt")
changelog_version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$root/debian/changelog" -S Date)" +%F)
if [ "$changelog_version $changelog_date" != "$version $date" ]; then
    echo "FAIL: debian/changelog's latest entry is $changelog_version of $changelog_date," \
        "CMakeLists.txt says $version of $date" >&2
    exit 1
fi

deb=$("$root/scripts/package-deb.sh" -F)
echo "package: built $(basename "$deb") ($(du -k "$deb" | cut -f1) kB) and its source package"

# The unpacked program is the one the end-to-end helpers drive; their work
# folder, removed on exit, holds the unpacked root too.
unpacked_program=usr/games/passerive
# shellcheck source=../e2e/desktop.sh
source "$root/tests/e2e/desktop.sh" /dev/null "$render"
unpacked=$WORK/root
dpkg-deb -x "$deb" "$unpacked"
# shellcheck disable=SC2034 # the program that start_game starts
PROGRAM=$unpacked/$unpacked_program

changes=${deb%_*}_$(dpkg --print-architecture).changes
lintian --fail-on error,warning --display-info "$changes" >"$WORK/lintian" 2>&1 || {
    cat "$WORK/lintian" >&2
    fail "lintian found errors or warnings"
}
grep -v "running with root privileges" "$WORK/lintian" | sed 's/^/lintian: /' || true

# Validators: any error or warning fails.
entries=("$unpacked"/usr/share/applications/*.desktop)
[ ${#entries[@]} = 1 ] || fail "${#entries[@]} desktop entries installed"
entry=${entries[0]}
report=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"
# The AppStream record as installed, with the entry it launches (--strict:
# failing on notes too, but not on pedantic hints).
appstreamcli validate-tree --no-net --strict "$unpacked" >"$WORK/appstream" 2>&1 || {
    cat "$WORK/appstream" >&2
    fail "appstreamcli found issues"
}
metainfo=("$unpacked"/usr/share/metainfo/*.metainfo.xml)

# The entry's keys resolve to installed files.
key() { sed -n "s/^$1=//p" "$entry"; }
exec_path=$(key Exec)
[ "$exec_path" = "/$unpacked_program" ] || fail "Exec=$exec_path, not the installed program"
[ -x "$unpacked$exec_path" ] || fail "Exec=$exec_path is not an executable in the package"
icon=$(key Icon)
wm_class=$(key StartupWMClass)
[ -n "$icon" ] || fail "the entry has no Icon"
[ -n "$wm_class" ] || fail "the entry has no StartupWMClass"
[ "$(basename "$entry" .desktop)" = "$wm_class" ] ||
    fail "the entry's file name is not its StartupWMClass $wm_class (the Wayland application id)"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo[@]}" ||
    fail "the AppStream record does not launch $(basename "$entry")"

# Every hicolor size, each of the size its folder names.
for size in 16 24 32 48 64 128 256 512; do
    png=$unpacked/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "no $size-pixel icon $icon"
    got=$(identify -format '%wx%h' "png:$png")
    [ "$got" = "${size}x$size" ] || fail "the $size-pixel icon measures $got"
done
mainicon_difference=$(pixel_difference "$root/src/art/assets/mainicon.ico" \
    "$unpacked/usr/share/icons/hicolor/32x32/apps/$icon.png")
[ "$mainicon_difference" = 0 ] || fail "the 32-pixel icon differs from MAINICON in $mainicon_difference pixels"

# The unpacked program on a private desktop: its board, and the class the
# entry names on the main window and on every other window it has made by
# then (the hidden ones included).
start_desktop
start_game
board_matches package-start
for w in "$MAIN" $(xdotool search --pid "$GAME_PID" 2>/dev/null || true); do
    class=$(xprop -id "$w" WM_CLASS)
    [ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] ||
        fail "window $w: $class, not the entry's $wm_class"
done
echo "package: all checks passed"
