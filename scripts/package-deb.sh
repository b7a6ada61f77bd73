#!/usr/bin/env bash
# Builds the Debian package of the game from the release build in build/ (built
# first if it is missing or out of date), as build/passerive_VERSION_ARCH.deb.
# Run as root on Debian 12, like ./play: it installs the tools it lacks.
#
#   scripts/package-deb.sh        then: apt-get install ./build/passerive_*.deb
#
# The files are those of `cmake --install` into /usr; the version and date come
# from the AppStream record installed with them, the library dependencies from
# the program itself (dpkg-shlibdeps). Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh >&2

build=build
work=$build/deb
# dpkg's tools expect the package's files in debian/PACKAGE.
stage=$work/debian/passerive
mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target passerive >/dev/null

rm -rf "$work"
mkdir -p "$stage"
DESTDIR=$root/$stage cmake --install "$build" --prefix /usr --strip >/dev/null

doc=$stage/usr/share/doc/passerive
metainfo=$(ls "$stage"/usr/share/metainfo/*.metainfo.xml)
release=$(grep -o '<release [^>]*>' "$metainfo" | head -1)
version=$(sed -n 's/.*version="\([^"]*\)".*/\1/p' <<<"$release")
date=$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$release")
if [ -z "$version" ] || [ -z "$date" ]; then
    echo "package-deb: no release in $metainfo" >&2
    exit 1
fi
maintainer=$(sed -n 's/^Maintainer: //p' packaging/debian/control)

# Debian's records: the changelog of this (native) version, and the copyright
# file with the full text of both licences.
cp packaging/debian/control "$work/debian/control"
cat >"$work/debian/changelog" <<EOF
passerive ($version) unstable; urgency=medium

  * Release $version.

 -- $maintainer  $(LC_ALL=C date -u -R -d "$date 12:00")
EOF
gzip -9n <"$work/debian/changelog" >"$doc/changelog.gz"
licence_text() { sed 's/^[[:space:]]*$/./; s/^/ /'; }
{
    cat packaging/debian/copyright
    echo
    echo "License: Expat"
    sed -n '/^Permission is hereby granted/,$p' LICENSE | licence_text
    echo
    echo "License: CC-BY-SA-4.0"
    licence_text <art/LICENSE
} >"$doc/copyright"
gzip -9n "$stage"/usr/share/man/man6/*.6

# The control file: installed size and dependencies worked out by dpkg's tools.
arch=$(dpkg --print-architecture)
(
    cd "$work"
    mkdir -p debian/passerive/DEBIAN
    dpkg-shlibdeps -Tdebian/substvars debian/passerive/usr/games/passerive
    dpkg-gencontrol -ppasserive -Pdebian/passerive -Tdebian/substvars -DArchitecture="$arch"
)
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)

deb=$build/passerive_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
