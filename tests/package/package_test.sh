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
# With arm64 on another machine it cross-builds the arm64 binary packages
# instead (scripts/package-deb.sh arm64), whose build runs the unit tests
# through qemu-user, and checks them the same way, the program run by
# qemu-aarch64 on the desktop. As the end-to-end tests of ctest play this
# machine's own build, the arm64 program also plays the seven-crossing win,
# takes the keys and lives the three windows' lives of their scripts
# (play_test.sh, keys_test.sh, windows_test.sh), each board compared with this
# machine's test renderer.
#
#   tests/package/package_test.sh [arm64] [render_board]     (default build/tests/render_board)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
arch=$(dpkg --print-architecture)
build_options=(-F)
if [ "${1:-}" = arm64 ] && [ "$arch" != arm64 ]; then
    arch=arm64
    build_options=(arm64)
    shift
fi
render=${1:-$root/build/tests/render_board}

source "$root/scripts/packing.sh"
version=$(passerive_version)
date=$(passerive_release_date)
changelog_version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$root/debian/changelog" -S Date)" +%F)
if [ "$changelog_version $changelog_date" != "$version $date" ]; then
    echo "FAIL: debian/changelog's latest entry is $changelog_version of $changelog_date," \
        "CMakeLists.txt says $version of $date" >&2
    exit 1
fi

deb=$("$root/scripts/package-deb.sh" "${build_options[@]}")
echo "package: built $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"
# The build ran the tests that need no display, the unit tests among them,
# and they passed (a build that skipped them would pass too).
tests_passed=$(grep -E '^100% tests passed, 0 tests failed out of [0-9]+$' "$root/build/deb/$arch/build.log") ||
    { echo "FAIL: the package's build ran no tests" >&2; exit 1; }
[ "${tests_passed##* }" -ge 2 ] || { echo "FAIL: the package's build ran only the include check" >&2; exit 1; }
echo "package: the build's tests: $tests_passed"

# The unpacked program is the one the end-to-end helpers drive; their work
# folder, removed on exit, holds the unpacked root too.
unpacked_program=usr/games/passerive
# shellcheck source=../e2e/desktop.sh
source "$root/tests/e2e/desktop.sh" /dev/null "$render"
unpacked=$WORK/root
dpkg-deb -x "$deb" "$unpacked"
# shellcheck disable=SC2034 # the program that start_game starts
PROGRAM=$unpacked/$unpacked_program

changes=${deb%.deb}.changes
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
# ImageMagick reads the icon file; the test renderer's comparison reads only
# its own captures.
mainicon_difference=$(compare -metric AE "$root/src/art/assets/mainicon.ico" \
    "$unpacked/usr/share/icons/hicolor/32x32/apps/$icon.png" null: 2>&1 || true)
[ "$mainicon_difference" = 0 ] || fail "the 32-pixel icon differs from MAINICON in $mainicon_difference pixels"

if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    # The end-to-end scripts start the program through the launcher, which
    # becomes its process, as Wine does for the Windows program.
    export PASSERIVE_LAUNCHER=/usr/bin/qemu-aarch64
    readelf -h "$PROGRAM" | grep -Eq 'Machine: +AArch64' || fail "the packaged program is not an arm64 one"
    for script in play_test keys_test windows_test; do
        bash "$root/tests/e2e/$script.sh" "$PROGRAM" "$render" | sed "s/^/$arch: /" ||
            fail "the arm64 program failed $script.sh under qemu-user"
    done
fi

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
