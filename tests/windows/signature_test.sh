#!/usr/bin/env bash
# The Authenticode signatures of the Windows packages, as scripts/codesign.sh
# leaves them when a certificate is given: osslsigncode, trusting the CA that
# issued the certificate, accepts the program in the zip and the installer,
# refuses each of them with one byte changed, and refuses them too when it
# trusts another authority, so that the CA is what makes them pass.
#
#   tests/windows/signature_test.sh CA.pem Passerive-VERSION.msi
#
# The zip is the one beside the installer, Passerive-VERSION-windows.zip.
set -euo pipefail
ca=$(realpath "$1")
msi=$(realpath "$2")
zip=${msi%.msi}-windows.zip
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unzip -q "$zip" Passerive/Passerive.exe -d "$work"
# Another authority, which issued nothing here.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$work/other.key" \
    -subj "/CN=Another CA" -days 1 -out "$work/other.pem" 2>/dev/null
exe=$work/Passerive/Passerive.exe

# verify FILE [CA-FILE]: osslsigncode's verdict on FILE, its report in
# $work/report.
verify() {
    osslsigncode verify -CAfile "${2:-$ca}" -in "$1" >"$work/report" 2>&1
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

for file in "$exe" "$msi"; do
    name=$(basename "$file")
    verify "$file" || { cat "$work/report" >&2; fail "osslsigncode refuses the signed $name"; }
    grep -q '^Signature verification: ok' "$work/report" || fail "no verified signature on $name"
    grep -q 'Text description: Passerive' "$work/report" || fail "$name's signature does not name Passerive"
    ! verify "$(changed "$file")" || fail "osslsigncode accepts $name with one byte changed"
    grep -Eq '(message digest|DigitalSignature) *: [0-9A-F]+ +MISMATCH' "$work/report" ||
        { cat "$work/report" >&2; fail "osslsigncode refuses $name with one byte changed, but not for its digest"; }
    ! verify "$file" "$work/other.pem" || fail "osslsigncode accepts $name trusting another CA"
done
echo "signature: the program and the installer carry signatures by the test CA's certificate," \
    "refused once a byte is changed"
