#!/usr/bin/env bash
# A release's OpenPGP signing, on the Debian packages that package_test.sh has
# built (amd64 with the source package, and arm64) and with throwaway keys
# made here: scripts/apt-repository.sh makes the signed APT repository, served
# on 127.0.0.1, which apt, with a private configuration (its own sources,
# state, cache and etc folders: the machine's apt is left alone), takes as a
# school's machine would:
#
#   - `apt-get update` accepts it with the exported keyring in Signed-By, and
#     refuses it with another key's, and once one byte of InRelease is changed;
#   - `apt-get download` fetches passerive for amd64 and for arm64, the same
#     bytes as built (apt checks each against the signed index);
#   - beside the machine's own Debian sources, `apt-get install --simulate
#     passerive` resolves on amd64 from an empty system, the libraries coming
#     from Debian;
#   - the repository made again with a higher version (the package repacked),
#     that version is the candidate over the installed one.
#
# scripts/sign-sums.sh signs a SHA256SUMS, which `gpg --verify` accepts with
# the exported key and refuses once changed. Without a key both scripts say so
# and make nothing; the passphrase never shows in what they print, and the
# keyring holds no secret.
#
#   tests/package/signing_test.sh [DEB-DIR]     (default build/deb)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/packing.sh"
debs=$(realpath "${1:-$root/build/deb}")
version=$(passerive_version)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
server=
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    for home in "$work"/keys/*/; do
        gpgconf --homedir "$home" --kill gpg-agent 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The packages as a release leaves them in dist/.
dist=$work/dist
mkdir "$dist"
for file in passerive_"$version"_amd64.deb passerive_"$version"_arm64.deb \
    passerive_"$version".dsc passerive_"$version".tar.xz; do
    [ -f "$debs/$file" ] || fail "no $file in $debs: build the packages first"
    cp "$debs/$file" "$dist/"
done

# throwaway_key NAME: a new key, its armoured secret in keys/NAME.asc locked by
# the passphrase in keys/NAME.pass, made in a GnuPG home of its own.
throwaway_key() {
    local home=$work/keys/$1
    mkdir -m 700 "$home"
    openssl rand -hex 16 >"$work/keys/$1.pass"
    local gpg=(gpg --homedir "$home" --batch --quiet --pinentry-mode loopback
        --passphrase-file "$work/keys/$1.pass")
    "${gpg[@]}" --quick-gen-key "Passerive test archive ($1) <$1@passerive.invalid>" ed25519 sign 1d
    "${gpg[@]}" --armor --export-secret-keys >"$work/keys/$1.asc"
    gpg --homedir "$home" --batch --export >"$work/keys/$1.gpg"
}
mkdir "$work/keys"
throwaway_key release
throwaway_key other
# The test's own gpg calls, in a home of their own.
export GNUPGHOME=$work/keys/verifier
mkdir -m 700 "$GNUPGHOME"
export PASSERIVE_SIGNING_KEY=$work/keys/release.asc
export PASSERIVE_SIGNING_PASSPHRASE_FILE=$work/keys/release.pass

# Without a key: nothing made, and said.
said=$(PASSERIVE_SIGNING_KEY='' "$root/scripts/apt-repository.sh" "$dist" 2>&1)
[ ! -e "$dist/apt" ] || fail "apt-repository.sh made a repository without a key"
grep -q "made no APT repository" <<<"$said" || fail "apt-repository.sh without a key said: $said"

"$root/scripts/apt-repository.sh" "$dist" >"$work/made" 2>&1 || { cat "$work/made" >&2; fail "apt-repository.sh failed"; }
! grep -qf "$PASSERIVE_SIGNING_PASSPHRASE_FILE" "$work/made" || fail "apt-repository.sh printed the passphrase"
keyring=$dist/apt/passerive-archive-keyring.gpg
! gpg --batch --quiet --list-packets "$keyring" | grep -q 'secret' || fail "the exported keyring holds a secret key"
fingerprint() { gpg --batch --quiet --show-keys --with-colons "$1" | awk -F: '$1 == "fpr" { print $10; exit }'; }
[ "$(fingerprint "$keyring")" = "$(fingerprint "$work/keys/release.gpg")" ] ||
    fail "the exported keyring is not the release key's"

# The repositories, served on a free port of 127.0.0.1.
www=$work/www
mkdir "$www"
cp -a "$dist/apt" "$www/apt"
cp -a "$dist/apt" "$www/tampered"
inrelease=$www/tampered/dists/bookworm/InRelease
# One hex digit of the first SHA256 sum, as a forger's changed index would.
offset=$(($(head -n "$(grep -n -m1 '^SHA256:' "$inrelease" | cut -d: -f1)" "$inrelease" | wc -c) + 1))
digit=$(dd if="$inrelease" bs=1 skip="$offset" count=1 status=none)
printf '%x' $(((0x$digit + 1) % 16)) | dd of="$inrelease" bs=1 seek="$offset" conv=notrunc status=none
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$www" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    port=$(sed -n 's/^Serving HTTP on 127.0.0.1 port \([0-9]*\).*/\1/p' "$work/server.log")
    [ -z "$port" ] || break
    sleep 0.1
done
[ -n "$port" ] || fail "the server did not start: $(cat "$work/server.log")"

source "$root/tests/package/private-apt.sh" "$work/apt"

# use_repository PATH KEYRING: the current configuration's one source, the
# repository at PATH on the server, as docs/packaging.md shows it.
use_repository() {
    cat >"$APT_ETC/sources.list.d/passerive.sources" <<EOF
Types: deb
URIs: http://127.0.0.1:$port/$1/
Suites: bookworm
Components: main
Signed-By: $2
EOF
}

# The repository as made: accepted, with its two architectures.
apt_private good
use_repository apt "$keyring"
apt-get update >"$work/update" 2>&1 || { cat "$work/update" >&2; fail "apt-get update refused the repository"; }
! grep -E '^(W:|E:|Err:)' "$work/update" || fail "apt-get update warned about the repository"
(cd "$work" && mkdir download && cd download && apt-get download passerive:amd64 passerive:arm64 >/dev/null) ||
    fail "apt-get download failed"
for arch in amd64 arm64; do
    cmp "$work/download/passerive_${version}_$arch.deb" "$dist/passerive_${version}_$arch.deb" ||
        fail "apt-get download fetched another $arch package"
done
echo "signing: apt-get update accepts the repository; apt-get download fetched passerive for amd64 and arm64"

# Refused: by another key, and once changed.
for case in "other apt $work/keys/other.gpg" "tampered tampered $keyring"; do
    read -r name path key <<<"$case"
    apt_private "$name"
    use_repository "$path" "$key"
    if apt-get update >"$work/update-$name" 2>&1; then
        cat "$work/update-$name" >&2
        fail "apt-get update accepted the repository ($name)"
    fi
    grep -Eq 'NO_PUBKEY|BADSIG|not signed' "$work/update-$name" ||
        { cat "$work/update-$name" >&2; fail "apt-get update refused the repository ($name) for another reason"; }
    [ -z "$(apt_candidate)" ] || fail "apt offers passerive from the refused repository ($name)"
done
echo "signing: apt-get update refuses the repository with another key and with InRelease changed"

# Beside the machine's own Debian sources, from a system where nothing is
# installed: passerive and the libraries it needs, from Debian.
apt_private_beside_machine debian good
use_repository apt "$keyring"
apt-get install --simulate passerive >"$work/simulate" 2>&1 || { cat "$work/simulate" >&2; fail "apt cannot install passerive"; }
grep -q "^Inst passerive ($version Passerive:bookworm \[amd64\])" "$work/simulate" ||
    { cat "$work/simulate" >&2; fail "apt would not install passerive $version from the repository"; }
grep -q '^Inst libsdl2-2.0-0 .*Debian' "$work/simulate" ||
    { cat "$work/simulate" >&2; fail "apt would not take the SDL library from Debian"; }
echo "signing: beside Debian's sources, apt-get install --simulate passerive resolves" \
    "($(grep -c '^Inst ' "$work/simulate") packages)"

# A new version in the repository: the candidate over the installed one.
higher=$version.1
repack=$work/repack
dpkg-deb -R "$dist/passerive_${version}_amd64.deb" "$repack"
sed -i "s/^Version: .*/Version: $higher/" "$repack/DEBIAN/control"
dpkg-deb --root-owner-group -b "$repack" "$dist/passerive_${higher}_amd64.deb" >/dev/null
"$root/scripts/apt-repository.sh" "$dist" 2>/dev/null
rm -rf "$www/apt"
cp -a "$dist/apt" "$www/apt"
apt_private upgrade
use_repository apt "$keyring"
apt_installed "$dist/passerive_${version}_amd64.deb"
apt-get update >"$work/update-upgrade" 2>&1 || { cat "$work/update-upgrade" >&2; fail "apt-get update refused the new repository"; }
policy=$(apt-cache policy passerive)
if ! grep -q "Installed: $version\$" <<<"$policy" || ! grep -q "Candidate: $higher\$" <<<"$policy"; then
    echo "$policy" >&2
    fail "passerive $higher is not the candidate over the installed $version"
fi
echo "signing: the repository with passerive $higher makes it the candidate over the installed $version"

# SHA256SUMS, signed and checked with the exported key alone.
(cd "$dist" && sha256sum -- *.deb *.dsc *.tar.xz >SHA256SUMS)
said=$(PASSERIVE_SIGNING_KEY='' "$root/scripts/sign-sums.sh" "$dist" 2>&1)
[ ! -e "$dist/SHA256SUMS.asc" ] || fail "sign-sums.sh signed without a key"
grep -q "SHA256SUMS is not signed" <<<"$said" || fail "sign-sums.sh without a key said: $said"
"$root/scripts/sign-sums.sh" "$dist" >"$work/signed" 2>&1 || { cat "$work/signed" >&2; fail "sign-sums.sh failed"; }
! grep -qf "$PASSERIVE_SIGNING_PASSPHRASE_FILE" "$work/signed" || fail "sign-sums.sh printed the passphrase"
gpg --batch --quiet --import "$keyring"
gpg --batch --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 2>"$work/verify" ||
    { cat "$work/verify" >&2; fail "gpg --verify refuses SHA256SUMS.asc"; }
echo "# one more line" >>"$dist/SHA256SUMS"
! gpg --batch --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 2>/dev/null ||
    fail "gpg --verify accepts SHA256SUMS.asc for a changed SHA256SUMS"
echo "signing: gpg --verify accepts SHA256SUMS.asc with the exported key, and refuses a changed SHA256SUMS"
