# A private configuration of apt for the package tests, sourced by them: its
# own etc, state (lists and the dpkg status it reads), cache and log folders
# in a folder of the test's, named in the file that APT_CONFIG names, so that
# apt-get and apt-cache, even as root, neither read nor change the machine's
# own sources, lists or keys. Its dpkg status starts empty: nothing is
# installed.
#
#   source tests/package/private-apt.sh DIR     (the configurations in DIR/NAME)

apt_private_root=${1:?the folder of the private configurations}

# apt_private NAME: a new configuration DIR/NAME, for amd64 and arm64,
# made the current one; APT_ETC is its etc folder (sources.list.d/ in it).
apt_private() {
    apt_private_for "$1" '"amd64"; "arm64";'
}

# apt_private_beside_machine NAME OTHER: a new configuration for amd64 that
# also has this machine's own sources, their lists as the machine's apt last
# fetched them, and the lists that configuration OTHER fetched: apt resolves
# against all of them without fetching anything.
apt_private_beside_machine() {
    apt_private_for "$1" '"amd64";'
    local lists=$apt_private_root/$1/state/lists file
    cp /etc/apt/sources.list "$APT_ETC/" 2>/dev/null || true
    for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ ! -f "$file" ] || cp "$file" "$APT_ETC/sources.list.d/"
    done
    for file in /var/lib/apt/lists/*_* "$apt_private_root/$2/state/lists/"*_*; do
        [ ! -f "$file" ] || ln -sf "$file" "$lists/"
    done
}

# apt_private_for NAME ARCHITECTURES: the configuration NAME for those
# architectures (apt's list syntax), made the current one.
apt_private_for() {
    local dir=$apt_private_root/$1
    mkdir -p "$dir"/etc/{apt.conf.d,preferences.d,sources.list.d,trusted.gpg.d} \
        "$dir"/state/lists/partial "$dir"/cache/archives/partial "$dir"/log
    : >"$dir/state/status"
    # Downloads run as root rather than as apt's own user, which cannot enter
    # the test's private folder.
    cat >"$dir/apt.conf" <<EOF
Dir::Etc "$dir/etc/";
Dir::State "$dir/state/";
Dir::State::status "$dir/state/status";
Dir::Cache "$dir/cache/";
Dir::Log "$dir/log/";
APT::Architecture "amd64";
APT::Architectures { $2 };
APT::Sandbox::User "root";
Acquire::Languages "none";
EOF
    export APT_CONFIG=$dir/apt.conf
    APT_ETC=$dir/etc
    APT_STATUS=$dir/state/status
}

# apt_installed DEB: the current configuration's status says DEB is installed.
apt_installed() {
    { dpkg-deb -f "$1"; echo "Status: install ok installed"; echo; } >>"$APT_STATUS"
}

# apt_candidate: the version of passerive that apt would install, if any.
apt_candidate() {
    apt-cache policy passerive 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -vx '(none)' || true
}
