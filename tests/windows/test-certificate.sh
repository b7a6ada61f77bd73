#!/usr/bin/env bash
# Makes a throwaway code-signing certificate for the tests, as a certificate
# authority would issue one: in DIR, a self-signed CA (ca.pem), and a
# certificate for code signing that it signs, with its key, in the PKCS#12 file
# codesign.p12, locked by a random passphrase kept in the file passphrase. The
# CA's own key is not kept. Both last two days; DIR is the caller's to delete.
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
openssl req -new -newkey rsa:3072 -nodes -keyout "$work/codesign.key" -out "$work/codesign.csr" \
    -subj "/O=The Passerive developers/CN=The Passerive developers (test)" 2>/dev/null
cat >"$work/codesign.ext" <<'EOF'
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF
openssl x509 -req -in "$work/codesign.csr" -CA "$dir/ca.pem" -CAkey "$work/ca.key" -set_serial "0x$(openssl rand -hex 8)" \
    -days 2 -extfile "$work/codesign.ext" -out "$work/codesign.pem" 2>/dev/null
openssl rand -hex 16 >"$dir/passphrase"
openssl pkcs12 -export -in "$work/codesign.pem" -inkey "$work/codesign.key" -name "Passerive test" \
    -passout "file:$dir/passphrase" -out "$dir/codesign.p12"
