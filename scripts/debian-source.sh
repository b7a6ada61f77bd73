#!/usr/bin/env bash
# Unpacks the Debian source package of each named source package into a folder, for the
# cross builds (Windows, browser) that compile the game's libraries themselves.
#
#   scripts/debian-source.sh DEST PACKAGE...
#
# Source packages need deb-src entries. We make them from this machine's own
# Debian deb entries (the same addresses, suites, components and keyring), so the
# sources come from wherever the binary packages already come from.
set -euo pipefail

dest=$1
shift
list=/etc/apt/sources.list.d/passerive-deb-src.sources

# Prints a deb-src stanza for every deb stanza of the machine's release found in
# the deb822 files, and converts the one-line "deb ..." entries likewise.
derive_entries() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for f in /etc/apt/sources.list.d/*.sources; do
        [ "$f" = "$list" ] || [ ! -e "$f" ] || awk -v rel="$codename" '
            function flush() { if (deb && ours) printf "%s\n", stanza; stanza=""; deb=0; ours=0 }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { deb = ($0 ~ /(^|[ \t])deb([ \t]|$)/); stanza = stanza "Types: deb-src\n"; next }
            /^Suites:/ { if ($0 ~ rel) ours = 1 }
            { stanza = stanza $0 "\n" }
            END { flush() }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        awk -v rel="$codename" '$1 == "deb" && $0 ~ rel { $1 = "deb-src"; print "#one-line " $0 }' "$f"
    done
}

# Writes the list (deb822 stanzas, and one-line entries as a second file) and
# refreshes the package lists only when it changed.
ensure_entries() {
    local entries
    entries=$(derive_entries)
    local stanzas oneline
    stanzas=$(printf '%s\n' "$entries" | grep -v '^#one-line ' || true)
    oneline=$(printf '%s\n' "$entries" | sed -n 's/^#one-line //p')
    if [ -z "$stanzas$oneline" ]; then
        echo "debian-source: no Debian deb entry found in /etc/apt to derive deb-src entries from" >&2
        exit 1
    fi
    local changed=0
    if [ "$(cat "$list" 2>/dev/null)" != "$stanzas" ]; then
        printf '%s\n' "$stanzas" >"$list"
        changed=1
    fi
    local listfile=/etc/apt/sources.list.d/passerive-deb-src.list
    if [ "$(cat "$listfile" 2>/dev/null)" != "$oneline" ]; then
        printf '%s\n' "$oneline" >"$listfile"
        changed=1
    fi
    if [ $changed = 1 ] || ! apt-get source --print-uris "$1" >/dev/null 2>&1; then
        apt-get update -qq
    fi
}

command -v dpkg-source >/dev/null || {
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends dpkg-dev
}
ensure_entries "$1"
mkdir -p "$dest"
cd "$dest"
for p in "$@"; do
    # apt-get unpacks a source package into NAME-VERSION; an existing one is kept.
    if ! ls -d "$p"-[0-9]*/ >/dev/null 2>&1; then
        apt-get source -qq "$p" 2>&1 | grep -v '^dpkg-source: info\|unsandboxed as root' >&2 || true
        ls -d "$p"-[0-9]*/ >/dev/null
    fi
done
