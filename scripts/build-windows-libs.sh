#!/usr/bin/env bash
# Cross-builds the game's libraries for 64-bit Windows, static, from Debian's own
# source packages (SDL2, libjpeg-turbo, giflib, FreeType) and GoogleTest from
# /usr/src/googletest, into a cached prefix outside the clone:
#
#   scripts/build-windows-libs.sh      # prints the prefix on its last line
#
# The prefix is $PASSERIVE_CACHE/windows-<hash> (by default under
# /var/cache/passerive), with a stamp file naming the source versions, the
# toolchain's versions and the hashes of the scripts and the toolchain file. A
# prefix whose stamp matches is used as it is; anything else is built from
# scratch. The packages it needs are installed by scripts/install-windows-deps.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${PASSERIVE_CACHE:-/var/cache/passerive}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
packages=(libsdl2 libjpeg-turbo giflib freetype)
jobs=$(nproc)
host=x86_64-w64-mingw32

mkdir -p "$cache"
# One build of the libraries at a time on the machine; a second caller waits
# and then finds the prefix ready.
exec 9>"$cache/windows.lock"
flock 9

sources=$cache/sources
"$root/scripts/debian-source.sh" "$sources" "${packages[@]}" >&2

source_dir() { ls -d "$sources/$1"-[0-9]*/ | sort -V | tail -1; }
version_of() { dpkg-parsechangelog -l "$(source_dir "$1")/debian/changelog" -S Version; }

stamp=$(
    for p in "${packages[@]}"; do echo "source $p $(version_of "$p")"; done
    dpkg-query -W -f='package ${Package} ${Version}\n' googletest gcc-mingw-w64-x86-64-posix \
        g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 nasm cmake
    echo "compiler $("$host-g++-posix" -dumpfullversion)"
    for f in "$0" "$root/scripts/debian-source.sh" "$toolchain"; do
        echo "file $(basename "$f") $(sha256sum <"$f" | cut -c1-64)"
    done
)
hash=$(printf '%s\n' "$stamp" | sha256sum | cut -c1-16)
prefix=$cache/windows-$hash
if [ "$(cat "$prefix/stamp" 2>/dev/null)" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building the Windows libraries into $prefix" >&2
work=$cache/windows-build
rm -rf "$work" "$prefix"
mkdir -p "$work"
staging=$work/prefix
log=$work/log
: >"$log"

# Runs a step with its output in the log, showing the log's end on failure.
step() {
    echo "  $1" >&2
    shift
    if ! "$@" >>"$log" 2>&1; then
        tail -40 "$log" >&2
        echo "build-windows-libs: failed; the whole log is $log" >&2
        exit 1
    fi
}

cmake_lib() {
    local name=$1 src=$2
    shift 2
    step "$name: configure" cmake -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$staging" \
        -DCMAKE_PREFIX_PATH="$staging" -DCMAKE_FIND_ROOT_PATH="$staging" "$@"
    step "$name: build" cmake --build "$work/$name" -j"$jobs"
    step "$name: install" cmake --install "$work/$name"
}

cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib jpeg "$(source_dir libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DCMAKE_ASM_NASM_COMPILER=nasm
cmake_lib freetype "$(source_dir freetype)" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON

# giflib has no CMake: its library is eight C files.
build_gif() {
    local src obj
    src=$(source_dir giflib)
    mkdir -p "$work/giflib" "$staging/lib" "$staging/include"
    for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        obj=$work/giflib/$f.o
        "$host-gcc-posix" -O2 -c "$src/$f.c" -o "$obj" || return 1
    done
    "$host-gcc-ar-posix" rcs "$staging/lib/libgif.a" "$work"/giflib/*.o
    cp "$src/gif_lib.h" "$staging/include/"
}
step "giflib: build and install" build_gif

printf '%s\n' "$stamp" >"$staging/stamp"
mv "$staging" "$prefix"
rm -rf "$work"
echo "$prefix"
