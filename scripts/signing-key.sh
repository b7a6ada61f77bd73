# What the scripts that sign a release with its OpenPGP key share, sourced by
# them: the key, an armoured secret key file named by PASSERIVE_SIGNING_KEY,
# is imported into a GnuPG home of its own inside the calling script's
# temporary folder, so that it never joins a keyring of this machine, and gpg
# reads its passphrase from the file PASSERIVE_SIGNING_PASSPHRASE_FILE names,
# never from the command line or the terminal.

# signing_key_given: whether the release was handed a key.
signing_key_given() {
    [ -n "${PASSERIVE_SIGNING_KEY:-}" ]
}

# signing_gpg ARG...: gpg in batch, with the key's passphrase where it has one.
signing_gpg() {
    local passphrase=()
    if [ -n "${PASSERIVE_SIGNING_PASSPHRASE_FILE:-}" ]; then
        passphrase=(--passphrase-file "$PASSERIVE_SIGNING_PASSPHRASE_FILE")
    fi
    gpg --batch --no-tty --quiet --pinentry-mode loopback "${passphrase[@]}" "$@"
}

# signing_key_open WORK-DIR: imports the key into WORK-DIR/gnupg and sets
# signing_fingerprint to its primary key's. The key file must hold exactly one
# secret key, so that what signs is never a guess.
signing_key_open() {
    local file=$PASSERIVE_SIGNING_KEY
    if [ -n "${PASSERIVE_SIGNING_PASSPHRASE_FILE:-}" ] && [ ! -r "$PASSERIVE_SIGNING_PASSPHRASE_FILE" ]; then
        echo "signing: cannot read the passphrase file PASSERIVE_SIGNING_PASSPHRASE_FILE" >&2
        return 1
    fi
    [ -r "$file" ] || { echo "signing: cannot read the key file PASSERIVE_SIGNING_KEY" >&2; return 1; }
    export GNUPGHOME=$1/gnupg
    mkdir -m 700 "$GNUPGHOME"
    signing_gpg --import "$file" 2>"$1/import.log" || {
        echo "signing: gpg could not import the key of PASSERIVE_SIGNING_KEY:" >&2
        cat "$1/import.log" >&2
        return 1
    }
    local fingerprints
    fingerprints=$(gpg --batch --with-colons --list-secret-keys |
        awk -F: '$1 == "sec" { primary = 1; next } $1 == "fpr" && primary { print $10; primary = 0 }')
    if [ "$(grep -c . <<<"$fingerprints")" != 1 ]; then
        echo "signing: PASSERIVE_SIGNING_KEY must hold one secret key; it holds" \
            "$(grep -c . <<<"$fingerprints")" >&2
        return 1
    fi
    signing_fingerprint=$fingerprints
}

# signing_key_close: stops the agent that gpg started for the private home,
# which would otherwise outlive the folder it serves.
signing_key_close() {
    if [ -n "${GNUPGHOME:-}" ] && [ -d "$GNUPGHOME" ]; then
        gpgconf --homedir "$GNUPGHOME" --kill gpg-agent 2>/dev/null || true
    fi
}

# signing_sign ARG...: signs with the key (its fingerprint named, so that no
# other key is chosen), with a digest that apt and gpg take as strong.
signing_sign() {
    signing_gpg --local-user "$signing_fingerprint" --digest-algo SHA512 "$@"
}
