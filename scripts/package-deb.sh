#!/usr/bin/env bash
# Builds the Debian packages with dpkg-buildpackage, in a copy of the working
# tree's files (those committed and new ones, not the ignored) under build/deb/,
# so that the tree itself stays clean. Prints the .deb's path.
#
#   scripts/package-deb.sh [ARCH] [DPKG-BUILDPACKAGE-OPTION...]     (default: -b)
#   then: apt-get install ./build/deb/passerive_*_ARCH.deb
#
# ARCH is this machine's own architecture unless named; arm64 on another
# machine is cross-built (dpkg-buildpackage -a arm64, with the cross profile),
# its build's tool and tests run by qemu-user. With no option it builds the
# binary packages; scripts/release.sh and the package test build the source
# package as well. Each architecture builds in its own folder,
# build/deb/ARCH/, whose build.log is the build's log, and its packages land
# in build/deb/ beside the other architecture's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

native=$(dpkg --print-architecture)
arch=$native
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    arch=$1
    shift
fi
cross=()
if [ "$arch" = "$native" ]; then
    scripts/install-deps.sh >&2
elif [ "$arch" = arm64 ]; then
    scripts/install-deps.sh arm64 >&2
    cross=(-a arm64)
    export DEB_BUILD_PROFILES="cross${DEB_BUILD_PROFILES:+ $DEB_BUILD_PROFILES}"
else
    echo "package-deb: $arch is neither this machine's architecture nor arm64" >&2
    exit 2
fi

version=$(dpkg-parsechangelog -S Version)
work=$root/build/deb
build=$work/$arch
tree=$build/passerive-$version
rm -rf "$build"
rm -f "$work"/passerive_*_"$arch".* "$work"/passerive-dbgsym_*_"$arch".deb
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard |
    xargs -0 -I{} sh -c '[ ! -e "$1" ] || printf "%s\0" "$1"' _ {} |
    tar --null -T - -cf - | tar -xf - -C "$tree"

(cd "$tree" && dpkg-buildpackage -us -uc "${cross[@]}" "${@:--b}") >"$build/build.log" 2>&1 || {
    tail -40 "$build/build.log" >&2
    echo "package-deb: dpkg-buildpackage failed; the whole log is $build/build.log" >&2
    exit 1
}
shopt -s nullglob
made=("$build"/passerive_"$version"* "$build"/passerive-dbgsym_"$version"_*)
mv -f "${made[@]}" "$work"/
echo "$work/passerive_${version}_$arch.deb"
