#!/usr/bin/env bash
# Builds the Debian package of the committed HEAD twice, as Debian's
# reproducibility checks vary a build: in two folders of different paths, one
# after the other, under another time zone, locale and umask, and requires
# byte-identical .deb files. Two full builds: not part of ./check. With arm64,
# the arm64 packages, cross-built as scripts/package-deb.sh arm64 builds them.
#
#   tests/package/reproducible.sh [arm64]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cross=()
if [ "${1:-}" = arm64 ]; then
    "$root/scripts/install-deps.sh" arm64 >&2
    cross=(-a arm64)
    export DEB_BUILD_PROFILES=cross
fi
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$root" archive --format=tar --prefix="passerive-$version/" -o "$work/source.tar" HEAD

# build FOLDER TZ LOCALE UMASK: the binary packages of HEAD built in FOLDER.
build() {
    mkdir -p "$1"
    tar -x -C "$1" -f "$work/source.tar"
    (cd "$1/passerive-$version" && umask "$4" &&
        TZ=$2 LC_ALL=$3 dpkg-buildpackage -b -us -uc "${cross[@]}") >"$1/build.log" 2>&1 || {
        tail -40 "$1/build.log" >&2
        echo "reproducible: the build in $1 failed" >&2
        exit 1
    }
}
build "$work/first" UTC C.UTF-8 022
build "$work/second/elsewhere" Pacific/Chatham C 002

status=0
for deb in "$work"/first/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$work/second/elsewhere/$name"; then
        echo "reproducible: $name is the same bytes in both builds ($(sha256sum <"$deb" | cut -c1-16))"
    else
        echo "FAIL: $name differs between the two builds (diffoscope shows where)" >&2
        status=1
    fi
done
exit $status
