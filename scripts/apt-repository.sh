#!/usr/bin/env bash
# Makes DIR/apt/, the APT repository of the Debian packages already built in
# DIR (every passerive*_VERSION_ARCH.deb of amd64 and arm64, and the source
# package passerive_VERSION.dsc with its files), with Debian's apt-ftparchive,
# signed by the release's OpenPGP key (scripts/signing-key.sh): InRelease and
# Release.gpg over its Release, and the public key beside them as
# DIR/apt/passerive-archive-keyring.gpg, the keyring a machine's .sources
# names in Signed-By (docs/packaging.md).
#
#   PASSERIVE_SIGNING_KEY=KEY.asc [PASSERIVE_SIGNING_PASSPHRASE_FILE=FILE] \
#       scripts/apt-repository.sh DIR
#
# Without PASSERIVE_SIGNING_KEY it says so and makes no repository: apt would
# refuse an unsigned one, and a repository is only worth adding if it is
# signed. The repository is made in a temporary folder and moved into place
# whole, so that a failure leaves none half made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/signing-key.sh"
dist=$(realpath "${1:?usage: scripts/apt-repository.sh DIR}")

# The packages are built against Debian 12's libraries: its code name is the
# repository's suite.
suite=bookworm
component=main
architectures=(amd64 arm64)

if ! signing_key_given; then
    echo "apt-repository: no signing key (PASSERIVE_SIGNING_KEY): made no APT repository" >&2
    exit 0
fi

work=$(mktemp -d)
trap 'signing_key_close; rm -rf "$work"' EXIT
signing_key_open "$work"

shopt -s nullglob
debs=("$dist"/passerive*_*_amd64.deb "$dist"/passerive*_*_arm64.deb)
sources=("$dist"/passerive_*.dsc)
[ ${#debs[@]} -gt 0 ] || { echo "apt-repository: no Debian package in $dist" >&2; exit 1; }

# The pool holds the files; dists/ the signed indexes of them.
repo=$work/apt
pool=pool/$component/p/passerive
mkdir -p "$repo/$pool"
cp "${debs[@]}" "$repo/$pool/"
for dsc in "${sources[@]}"; do
    cp "$dsc" "$repo/$pool/"
    # The files the .dsc lists (the tarball), which lie beside it.
    sed -n '/^Files:/,/^[^ ]/ s/^ [0-9a-f]* [0-9]* //p' "$dsc" | while read -r file; do
        cp "$dist/$file" "$repo/$pool/"
    done
done

# index FILE: FILE with its compressed forms, which apt prefers.
index() {
    xz -9 -k "$1"
    gzip -9 -n -k "$1"
}
release=dists/$suite
(
    cd "$repo"
    for arch in "${architectures[@]}"; do
        mkdir -p "$release/$component/binary-$arch"
        apt-ftparchive --arch "$arch" packages "pool/$component" >"$release/$component/binary-$arch/Packages"
        index "$release/$component/binary-$arch/Packages"
    done
    mkdir -p "$release/$component/source"
    apt-ftparchive sources "pool/$component" >"$release/$component/source/Sources"
    index "$release/$component/source/Sources"
    apt-ftparchive \
        -o APT::FTPArchive::Release::Origin=Passerive \
        -o APT::FTPArchive::Release::Label=Passerive \
        -o APT::FTPArchive::Release::Suite="$suite" \
        -o APT::FTPArchive::Release::Codename="$suite" \
        -o APT::FTPArchive::Release::Architectures="${architectures[*]}" \
        -o APT::FTPArchive::Release::Components="$component" \
        -o APT::FTPArchive::Release::Description="Passerive, a puzzle game, for Debian 12" \
        release "$release" >"$work/Release"
    mv "$work/Release" "$release/Release"
)
signing_sign --clearsign --output "$repo/$release/InRelease" "$repo/$release/Release"
signing_sign --armor --detach-sign --output "$repo/$release/Release.gpg" "$repo/$release/Release"
# The public key alone, in the binary form that Signed-By and
# /usr/share/keyrings hold.
gpg --batch --export --export-options export-minimal "$signing_fingerprint" \
    >"$repo/passerive-archive-keyring.gpg"
gpgv --quiet --keyring "$repo/passerive-archive-keyring.gpg" "$repo/$release/InRelease" 2>/dev/null || {
    echo "apt-repository: the exported key does not verify the repository's InRelease" >&2
    exit 1
}

rm -rf "$dist/apt"
mv "$repo" "$dist/apt"
echo "apt-repository: $dist/apt/ holds ${#debs[@]} binary and ${#sources[@]} source package(s)," \
    "suite $suite, signed by $signing_fingerprint" >&2
