#!/usr/bin/env bash
# Makes throwaway certificates for the tests, as a certificate authority would
# issue them: in DIR, a self-signed CA (ca.pem); a certificate for code
# signing that it signs, with its key, in the PKCS#12 file codesign.p12,
# locked by a random passphrase kept in the file passphrase; and a certificate
# for a timestamp server (tsa.pem, its key tsa.key), which
# tests/windows/timestamp_server.py signs with. The CA's own key is not kept.
# All last two days; DIR is the caller's to delete.
#
#   tests/windows/test-certificate.sh DIR
set -euo pipefail
dir=$(realpath "${1:?usage: tests/windows/test-certificate.sh DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 077

openssl req -x509 -newkey rsa:3072 -nodes -keyout "$work/ca.key" -out "$dir/ca.pem" -days 2 \
    -subj "/CN=Passerive test CA" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null

# issue KEY-FILE CERT-FILE SUBJECT EXTENDED-USAGE: a new key and the CA's
# certificate for it, for that one use.
issue() {
    openssl req -new -newkey rsa:3072 -nodes -keyout "$1" -out "$work/request.csr" -subj "$3" 2>/dev/null
    cat >"$work/extensions" <<EOF
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = critical, $4
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF
    openssl x509 -req -in "$work/request.csr" -CA "$dir/ca.pem" -CAkey "$work/ca.key" \
        -set_serial "0x$(openssl rand -hex 8)" -days 2 -extfile "$work/extensions" -out "$2" 2>/dev/null
}

issue "$work/codesign.key" "$work/codesign.pem" \
    "/O=The Passerive developers/CN=The Passerive developers (test)" codeSigning
openssl rand -hex 16 >"$dir/passphrase"
openssl pkcs12 -export -in "$work/codesign.pem" -inkey "$work/codesign.key" -name "Passerive test" \
    -passout "file:$dir/passphrase" -out "$dir/codesign.p12"
issue "$dir/tsa.key" "$dir/tsa.pem" "/CN=Passerive test timestamps" timeStamping
