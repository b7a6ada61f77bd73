#!/usr/bin/env bash
# Builds every artefact of a release from a clean checkout of the committed
# HEAD (in build/release/, the same folder each time) into dist/:
#
#   passerive_VERSION_amd64.deb (with its -dbgsym), and the source package:
#       passerive_VERSION.dsc, .tar.xz, _amd64.buildinfo, _amd64.changes
#   passerive_VERSION_arm64.deb (with its -dbgsym, _arm64.buildinfo and
#       _arm64.changes), cross-built
#   Passerive-VERSION.msi and Passerive-VERSION-windows.zip, and the Windows
#       program's symbols, Passerive-VERSION-windows-symbols.zip
#   passerive-VERSION-web.zip      the page's files, as build-web/ holds them
#   SHA256SUMS                     over all of them, verified before it ends
#
#   scripts/release.sh
#
# The version and date are those of CMakeLists.txt, which debian/changelog's
# latest entry must repeat. Every file is dated by that entry
# (SOURCE_DATE_EPOCH), so a second run gives the same .deb and zips.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

source scripts/packing.sh
version=$(passerive_version)
date=$(passerive_release_date)
[ "$(dpkg-parsechangelog -S Version)" = "$version" ] ||
    { echo "release: debian/changelog's latest entry is not $version" >&2; exit 1; }
[ "$(date -u -d "$(dpkg-parsechangelog -S Date)" +%F)" = "$date" ] ||
    { echo "release: debian/changelog's latest entry is not dated $date" >&2; exit 1; }
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "release: uncommitted changes are left out; the release is HEAD $(git rev-parse --short HEAD)" >&2
SOURCE_DATE_EPOCH=$(changelog_epoch)
export SOURCE_DATE_EPOCH

scripts/install-deps.sh windows arm64
scripts/install-web-deps.sh

work=$root/build/release
tree=$work/passerive-$version
rm -rf "$work"
mkdir -p "$work/out"
git archive --format=tar --prefix="passerive-$version/" HEAD | tar -x -C "$work"

# Runs a step with its output in a log, showing the log's end on failure.
step() {
    local name=$1
    shift
    echo "release: $name" >&2
    if ! (cd "$tree" && "$@") >"$work/$name.log" 2>&1; then
        tail -40 "$work/$name.log" >&2
        echo "release: $name failed; the whole log is $work/$name.log" >&2
        exit 1
    fi
}

step debian dpkg-buildpackage -us -uc
step debian-arm64 env DEB_BUILD_PROFILES=cross dpkg-buildpackage -us -uc -a arm64 -B
step windows scripts/build-windows.sh -DPASSERIVE_TESTS=OFF
step windows-packages scripts/package-windows.sh build-windows/Passerive.exe "$work/out"
# The Windows program's symbols, for reading its crash reports: unpacked over
# the zip's folder, Passerive.exe.debug lands beside the program that names it.
mkdir -p "$work/symbols/Passerive"
cp "$tree/build-windows/Passerive.exe.debug" "$work/symbols/Passerive/"
zip_dated "$work/out/Passerive-$version-windows-symbols.zip" "$work/symbols/Passerive"
step web scripts/build-web.sh
cp -a "$tree/build-web" "$work/passerive-$version-web"
zip_dated "$work/out/passerive-$version-web.zip" "$work/passerive-$version-web"

rm -rf dist
mkdir dist
cp "$work"/passerive_"$version"* "$work"/passerive-dbgsym_"$version"_* "$work"/out/* dist/
(cd dist && sha256sum -- * >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
echo "release: dist/ holds Passerive $version:"
(cd dist && ls -l)
