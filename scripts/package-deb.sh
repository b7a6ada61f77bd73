#!/usr/bin/env bash
# Builds the Debian packages with dpkg-buildpackage, in a copy of the working
# tree's files (those committed and new ones, not the ignored) under build/deb/,
# so that the tree itself stays clean. Prints the .deb's path.
#
#   scripts/package-deb.sh [DPKG-BUILDPACKAGE-OPTION...]     (default: -b)
#   then: apt-get install ./build/deb/passerive_*.deb
#
# With no option it builds the binary package; scripts/release.sh and the
# package test build the source package as well. The build's log is
# build/deb/build.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh >&2

version=$(dpkg-parsechangelog -S Version)
work=$root/build/deb
tree=$work/passerive-$version
rm -rf "$work"
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard |
    xargs -0 -I{} sh -c '[ ! -e "$1" ] || printf "%s\0" "$1"' _ {} |
    tar --null -T - -cf - | tar -xf - -C "$tree"

(cd "$tree" && dpkg-buildpackage -us -uc "${@:--b}") >"$work/build.log" 2>&1 || {
    tail -40 "$work/build.log" >&2
    echo "package-deb: dpkg-buildpackage failed; the whole log is $work/build.log" >&2
    exit 1
}
echo "$work/passerive_${version}_$(dpkg --print-architecture).deb"
