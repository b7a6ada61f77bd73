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
# and signs them with what it is given, each by a script of its own that works
# on the packages built:
#
#   PASSERIVE_SIGNING_KEY (an armoured OpenPGP secret key file), with
#   PASSERIVE_SIGNING_PASSPHRASE_FILE where the key has a passphrase:
#       apt/                        the signed APT repository of the Debian
#                                   packages, and its public key
#                                   apt/passerive-archive-keyring.gpg
#                                   (scripts/apt-repository.sh)
#       SHA256SUMS.asc              SHA256SUMS's signature (scripts/sign-sums.sh)
#   PASSERIVE_CODESIGN_P12 (a PKCS#12 code-signing certificate and key), with
#   PASSERIVE_CODESIGN_PASSPHRASE_FILE, and PASSERIVE_CODESIGN_TIMESTAMP_URL
#   for a timestamp: Passerive.exe, before it goes into the installer and the
#       zip, and the installer, signed (scripts/codesign.sh)
#
# Without them it packs the same files unsigned, makes no repository, and ends
# by saying what it did not sign. The keys and passphrases stay in their files:
# the scripts hand gpg and osslsigncode the files' names, never their contents.
#
#   scripts/release.sh
#
# The version and date are those of CMakeLists.txt, which debian/changelog's
# latest entry must repeat. Every file is dated by that entry
# (SOURCE_DATE_EPOCH), so a second run gives the same .deb and zips.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The files of the keys, named by their full paths (the steps run in a
# checkout elsewhere), and checked before the long build rather than after.
for name in PASSERIVE_SIGNING_KEY PASSERIVE_SIGNING_PASSPHRASE_FILE \
    PASSERIVE_CODESIGN_P12 PASSERIVE_CODESIGN_PASSPHRASE_FILE; do
    [ -n "${!name:-}" ] || continue
    [ -r "${!name}" ] || { echo "release: cannot read the file that $name names" >&2; exit 1; }
    export "$name=$(realpath "${!name}")"
done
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
scripts/apt-repository.sh dist
scripts/sign-sums.sh dist
echo "release: dist/ holds Passerive $version:"
(cd dist && ls -l)

# What is signed, and what is not, said last so that it is not missed.
if [ -n "${PASSERIVE_SIGNING_KEY:-}" ]; then
    echo "release: signed with the OpenPGP key: the APT repository dist/apt/" \
        "(its key dist/apt/passerive-archive-keyring.gpg) and dist/SHA256SUMS.asc"
else
    echo "release: NOT SIGNED: no OpenPGP key (PASSERIVE_SIGNING_KEY), so no APT repository" \
        "and no SHA256SUMS.asc"
fi
if [ -n "${PASSERIVE_CODESIGN_P12:-}" ]; then
    echo "release: signed with the code-signing certificate: Passerive.exe in the installer" \
        "and the zip, and the installer${PASSERIVE_CODESIGN_TIMESTAMP_URL:+, timestamped}"
else
    echo "release: NOT SIGNED: no code-signing certificate (PASSERIVE_CODESIGN_P12), so" \
        "Passerive.exe and the installer are unsigned"
fi
