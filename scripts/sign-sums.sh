#!/usr/bin/env bash
# Signs DIR/SHA256SUMS with the release's OpenPGP key (scripts/signing-key.sh),
# a detached armoured signature DIR/SHA256SUMS.asc, so that the list cannot be
# replaced along with the files it lists. Anyone holding the public key
# (DIR/apt/passerive-archive-keyring.gpg) checks it with
# `gpg --verify SHA256SUMS.asc SHA256SUMS`.
#
#   PASSERIVE_SIGNING_KEY=KEY.asc [PASSERIVE_SIGNING_PASSPHRASE_FILE=FILE] \
#       scripts/sign-sums.sh DIR
#
# Without PASSERIVE_SIGNING_KEY it says that SHA256SUMS is unsigned.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/signing-key.sh"
sums=$(realpath "${1:?usage: scripts/sign-sums.sh DIR}")/SHA256SUMS
[ -f "$sums" ] || { echo "sign-sums: there is no $sums" >&2; exit 1; }

if ! signing_key_given; then
    echo "sign-sums: no signing key (PASSERIVE_SIGNING_KEY): SHA256SUMS is not signed" >&2
    exit 0
fi
work=$(mktemp -d)
trap 'signing_key_close; rm -rf "$work"' EXIT
signing_key_open "$work"

rm -f "$sums.asc"
signing_sign --armor --detach-sign --output "$work/SHA256SUMS.asc" "$sums"
gpg --batch --quiet --verify "$work/SHA256SUMS.asc" "$sums" 2>/dev/null || {
    echo "sign-sums: the signature made does not verify" >&2
    exit 1
}
mv "$work/SHA256SUMS.asc" "$sums.asc"
echo "sign-sums: $sums.asc, signed by $signing_fingerprint" >&2
