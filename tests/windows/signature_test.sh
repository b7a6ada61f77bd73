#!/usr/bin/env bash
# The Authenticode signatures of the Windows packages, as scripts/codesign.sh
# leaves them when a certificate is given: osslsigncode, trusting the CA that
# issued the certificate, accepts the program in the zip and the installer,
# refuses each of them with one byte changed, and refuses them too when it
# trusts another authority, so that the CA is what makes them pass. Each,
# signed again with a timestamp server given (a local one,
# tests/windows/timestamp_server.py), carries a timestamp that verifies.
#
#   tests/windows/signature_test.sh CERT-DIR Passerive-VERSION.msi
#
# CERT-DIR is what tests/windows/test-certificate.sh made, the certificate the
# packages were signed with. The zip is the one beside the installer,
# Passerive-VERSION-windows.zip.
set -euo pipefail
certificates=$(realpath "$1")
ca=$certificates/ca.pem
msi=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
zip=${msi%.msi}-windows.zip
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT

unzip -q "$zip" Passerive/Passerive.exe -d "$work"
# Another authority, which issued nothing here.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$work/other.key" \
    -subj "/CN=Another CA" -days 1 -out "$work/other.pem" 2>/dev/null
exe=$work/Passerive/Passerive.exe

# verify FILE [CA-FILE]: osslsigncode's verdict on FILE, its report in
# $work/report.
verify() {
    osslsigncode verify -CAfile "${2:-$ca}" -TSA-CAfile "$ca" -in "$1" >"$work/report" 2>&1
}

# timestamped FILE: a copy of FILE signed again by scripts/codesign.sh, with
# the local timestamp server.
timestamped() {
    local copy
    copy=$work/timestamped-$(basename "$1")
    osslsigncode remove-signature -in "$1" -out "$copy" >/dev/null
    PASSERIVE_CODESIGN_P12=$certificates/codesign.p12 \
        PASSERIVE_CODESIGN_PASSPHRASE_FILE=$certificates/passphrase \
        PASSERIVE_CODESIGN_TIMESTAMP_URL=$url "$root/scripts/codesign.sh" "$copy" 2>/dev/null
    echo "$copy"
}

# changed FILE: a copy of FILE with one byte changed, in the middle of the
# file, where the program's code and the installer's cabinet lie.
changed() {
    local copy offset byte
    copy=$work/changed-$(basename "$1")
    cp "$1" "$copy"
    offset=$(($(stat -c %s "$copy") / 2))
    byte=$(od -An -tu1 -j "$offset" -N1 "$copy" | tr -d ' ')
    # shellcheck disable=SC2059 # the format is the octal escape of the byte
    printf "\\$(printf %03o $((byte ^ 0xff)))" | dd of="$copy" bs=1 seek="$offset" conv=notrunc status=none
    echo "$copy"
}

python3 -u "$root/tests/windows/timestamp_server.py" "$certificates" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    url=$(head -1 "$work/server.log")
    [ -z "$url" ] || break
    sleep 0.1
done
[ -n "$url" ] || fail "the timestamp server did not start: $(cat "$work/server.log")"

for file in "$exe" "$msi"; do
    name=$(basename "$file")
    verify "$file" || { cat "$work/report" >&2; fail "osslsigncode refuses the signed $name"; }
    grep -q '^Signature verification: ok' "$work/report" || fail "no verified signature on $name"
    grep -q 'Text description: Passerive' "$work/report" || fail "$name's signature does not name Passerive"
    ! verify "$(changed "$file")" || fail "osslsigncode accepts $name with one byte changed"
    grep -Eq '(message digest|DigitalSignature) *: [0-9A-F]+ +MISMATCH' "$work/report" ||
        { cat "$work/report" >&2; fail "osslsigncode refuses $name with one byte changed, but not for its digest"; }
    ! verify "$file" "$work/other.pem" || fail "osslsigncode accepts $name trusting another CA"
    grep -q '^Timestamp is not available' "$work/report" || fail "$name is timestamped without a server given"
    verify "$(timestamped "$file")" || { cat "$work/report" >&2; fail "osslsigncode refuses $name timestamped"; }
    grep -q '^Timestamp Server Signature verification: ok' "$work/report" ||
        { cat "$work/report" >&2; fail "$name, signed with a timestamp server, carries no timestamp that verifies"; }
done
echo "signature: the program and the installer carry signatures by the test CA's certificate," \
    "refused once a byte is changed, and timestamped where a server is given"
