# What the scripts that pack Passerive share, sourced by them: the version and
# the date of a release, as the top of CMakeLists.txt sets them, the time that
# dates every packed file, and the zip whose bytes depend only on its files.

packing_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The version of project(Passerive VERSION ...), as in 1.0.0.
passerive_version() {
    sed -n 's/^project(Passerive VERSION \([0-9.]*\).*/\1/p' "$packing_root/CMakeLists.txt"
}

# PASSERIVE_RELEASE_DATE, as in 2026-12-17.
passerive_release_date() {
    sed -n 's/^set(PASSERIVE_RELEASE_DATE \([0-9-]*\))/\1/p' "$packing_root/CMakeLists.txt"
}

# The time of debian/changelog's latest entry, in seconds since 1970: the
# SOURCE_DATE_EPOCH of a release.
changelog_epoch() {
    dpkg-parsechangelog -l "$packing_root/debian/changelog" -S Timestamp
}

# zip_dated ZIP DIR: a new ZIP of DIR's files under DIR's own name, in name
# order, dated SOURCE_DATE_EPOCH (or the changelog's time), without the extra
# attributes (owners, exact times) that would tie it to this machine.
zip_dated() {
    local zip dir=$2 epoch=${SOURCE_DATE_EPOCH:-$(changelog_epoch)}
    zip=$(realpath -m "$1")
    rm -f "$zip"
    find "$dir" -exec touch -h -d "@$epoch" {} +
    (cd "$(dirname "$dir")" && find "$(basename "$dir")" -type f | LC_ALL=C sort |
        TZ=UTC zip -q -X -D "$zip" -@)
}
