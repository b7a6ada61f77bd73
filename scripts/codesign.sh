#!/usr/bin/env bash
# Signs Windows files in place (the program, the installer) with Debian's
# osslsigncode: an Authenticode signature by the code-signing certificate and
# key in the PKCS#12 file PASSERIVE_CODESIGN_P12, whose passphrase osslsigncode
# reads from the file PASSERIVE_CODESIGN_PASSPHRASE_FILE (never from the
# command line). Where PASSERIVE_CODESIGN_TIMESTAMP_URL names an RFC 3161
# timestamp server, the signature is timestamped there, so that it stays valid
# after the certificate expires; otherwise it is dated SOURCE_DATE_EPOCH, which
# keeps a signed program the same bytes for the same certificate.
#
#   PASSERIVE_CODESIGN_P12=CERT.p12 [PASSERIVE_CODESIGN_PASSPHRASE_FILE=FILE] \
#       [PASSERIVE_CODESIGN_TIMESTAMP_URL=URL] scripts/codesign.sh FILE...
#
# Without PASSERIVE_CODESIGN_P12 it says which files are left unsigned.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: scripts/codesign.sh FILE..." >&2; exit 2; }

if [ -z "${PASSERIVE_CODESIGN_P12:-}" ]; then
    for file in "$@"; do
        echo "codesign: no code-signing certificate (PASSERIVE_CODESIGN_P12):" \
            "$(basename "$file") is not signed" >&2
    done
    exit 0
fi
[ -r "$PASSERIVE_CODESIGN_P12" ] ||
    { echo "codesign: cannot read the certificate file PASSERIVE_CODESIGN_P12" >&2; exit 1; }

options=(-pkcs12 "$PASSERIVE_CODESIGN_P12" -h sha256 -n Passerive)
if [ -n "${PASSERIVE_CODESIGN_PASSPHRASE_FILE:-}" ]; then
    [ -r "$PASSERIVE_CODESIGN_PASSPHRASE_FILE" ] ||
        { echo "codesign: cannot read the passphrase file PASSERIVE_CODESIGN_PASSPHRASE_FILE" >&2; exit 1; }
    options+=(-readpass "$PASSERIVE_CODESIGN_PASSPHRASE_FILE")
fi
if [ -n "${PASSERIVE_CODESIGN_TIMESTAMP_URL:-}" ]; then
    options+=(-ts "$PASSERIVE_CODESIGN_TIMESTAMP_URL")
elif [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    options+=(-time "$SOURCE_DATE_EPOCH")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for file in "$@"; do
    signed=$work/$(basename "$file")
    # osslsigncode writes a new file; the signed one replaces the original
    # only once it is whole.
    osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >"$work/log" 2>&1 || {
        cat "$work/log" >&2
        echo "codesign: osslsigncode could not sign $file" >&2
        exit 1
    }
    cat "$signed" >"$file"
    echo "codesign: signed $(basename "$file")${PASSERIVE_CODESIGN_TIMESTAMP_URL:+, timestamped}" >&2
done
