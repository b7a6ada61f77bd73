#!/usr/bin/env bash
# Cross-builds the game's libraries, static, from Debian's own source packages,
# for 64-bit Windows (mingw-w64) or for the browser (emscripten), into a cached
# prefix outside the clone. Prints the prefix on its last line.
#
#   scripts/cross-libs.sh windows    # SDL2, libjpeg-turbo, giflib, FreeType, GoogleTest
#   scripts/cross-libs.sh web        # libjpeg-turbo, giflib, a trimmed FreeType
#
# The prefix is $PASSERIVE_CACHE/TARGET-HASH (by default under
# /var/cache/passerive), with a stamp file naming the source versions, the
# compiler's and tools' versions and the hashes of the scripts that made it. A
# prefix whose stamp matches is used as it is; anything else is built from
# scratch. The packages it needs are installed by scripts/install-deps.sh
# windows and scripts/install-web-deps.sh. PASSERIVE_JOBS sets the build's jobs.
set -euo pipefail

target=${1:?usage: cross-libs.sh windows|web}
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${PASSERIVE_CACHE:-/var/cache/passerive}
jobs=${PASSERIVE_JOBS:-$(nproc)}
case $target in
windows)
    packages=(libsdl2 libjpeg-turbo giflib freetype)
    toolchain=$root/cmake/mingw-w64-x86_64.cmake
    cc=x86_64-w64-mingw32-gcc-posix
    ar=x86_64-w64-mingw32-gcc-ar-posix
    configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain")
    recipe_files=("$toolchain")
    tool_versions() {
        dpkg-query -W -f='package ${Package} ${Version}\n' googletest gcc-mingw-w64-x86-64-posix \
            g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 nasm cmake
    }
    ;;
web)
    packages=(libjpeg-turbo giflib freetype)
    source "$root/scripts/web-env.sh"
    cc=emcc
    ar=emar
    # libjpeg-turbo's configure step runs a test program, under the
    # toolchain's node, to learn the word size.
    toolchain=$root/cmake/emscripten.cmake
    configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain")
    recipe_files=("$root/scripts/web-env.sh" "$toolchain")
    tool_versions() {
        dpkg-query -W -f='package ${Package} ${Version}\n' emscripten cmake
        emcc --version | head -1
    }
    ;;
*)
    echo "cross-libs: unknown target $target (windows or web)" >&2
    exit 2
    ;;
esac

mkdir -p "$cache"
# One build of a target's libraries at a time on the machine: a second caller
# waits and then finds the prefix ready. The unpacked sources are shared by
# the targets, and unpacked by one of them at a time.
exec 9>"$cache/cross-$target.lock"
flock 9
sources=$cache/sources
(
    flock 8
    "$root/scripts/debian-source.sh" "$sources" "${packages[@]}" >&2
) 8>"$cache/sources.lock"

source_dir() { ls -d "$sources/$1"-[0-9]*/ | sort -V | tail -1; }
version_of() { dpkg-parsechangelog -l "$(source_dir "$1")/debian/changelog" -S Version; }

stamp=$(
    echo "target $target"
    for p in "${packages[@]}"; do echo "source $p $(version_of "$p")"; done
    tool_versions
    for f in "$0" "$root/scripts/debian-source.sh" "${recipe_files[@]}"; do
        echo "file $(basename "$f") $(sha256sum <"$f" | cut -c1-64)"
    done
)
hash=$(printf '%s\n' "$stamp" | sha256sum | cut -c1-16)
prefix=$cache/$target-$hash
if [ "$(cat "$prefix/stamp" 2>/dev/null)" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building the $target libraries into $prefix" >&2
work=$cache/build-$target
rm -rf "$work" "$prefix"
mkdir -p "$work"
staging=$work/prefix
mkdir -p "$staging/lib" "$staging/include"
log=$work/log
: >"$log"

# Runs a step with its output in the log, showing the log's end on failure.
step() {
    echo "  $1" >&2
    shift
    if ! "$@" >>"$log" 2>&1; then
        tail -40 "$log" >&2
        echo "cross-libs: failed; the whole log is $log" >&2
        exit 1
    fi
}

# cmake_lib NAME SOURCE-DIR [OPTION...]: configures, builds and installs a
# library with CMake into the staging prefix.
cmake_lib() {
    local name=$1 src=$2
    shift 2
    step "$name: configure" "${configure[@]}" -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$staging" \
        -DCMAKE_PREFIX_PATH="$staging" -DCMAKE_FIND_ROOT_PATH="$staging" "$@"
    step "$name: build" cmake --build "$work/$name" -j"$jobs"
    step "$name: install" cmake --install "$work/$name"
}

# libjpeg-turbo: the static libjpeg interface only (not its tools); SIMD where
# the target has an assembler for it (nasm for Windows, none for wasm). Nothing
# is installed from it, but its configure step needs an absolute prefix: its
# Windows default (c:/...) is not one on this machine.
build_jpeg() {
    local src
    src=$(source_dir libjpeg-turbo)
    step "jpeg: configure" "${configure[@]}" -S "$src" -B "$work/jpeg" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$staging" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF "$@"
    step "jpeg: build" cmake --build "$work/jpeg" --target jpeg-static -j"$jobs"
    cp "$work/jpeg/libjpeg.a" "$staging/lib/"
    cp "$work/jpeg/jconfig.h" "$src"/jpeglib.h "$src"/jmorecfg.h "$src"/jerror.h "$staging/include/"
}

# giflib has no CMake: its library is eight C files, archived as its makefile would.
build_gif() {
    local src f
    src=$(source_dir giflib)
    mkdir -p "$work/giflib"
    for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        "$cc" -O2 -c "$src/$f.c" -o "$work/giflib/$f.o" || return 1
    done
    "$ar" rcs "$staging/lib/libgif.a" "$work"/giflib/*.o
    cp "$src/gif_lib.h" "$staging/include/"
}

# FreeType without any of its optional libraries. The page runs it only in the
# build, under node, for the glyph tables: there it keeps only the modules the
# game's faces need (the Windows bitmap face, CFF outlines, one-bit rendering)
# and none of the options for other kinds of fonts (compressed and Macintosh
# font files, embedded bitmaps, colour and SVG glyphs, font variations,
# incremental loading). The trimmed copy is made in the work folder.
build_freetype() {
    local src
    src=$(source_dir freetype)
    if [ "$target" = web ]; then
        cp -a "$src" "$work/freetype-src"
        src=$work/freetype-src
        local options=$src/include/freetype/config/ftoption.h
        sed -i -E 's@^#define (FT_CONFIG_OPTION_(USE_LZW|USE_ZLIB|MAC_FONTS|GUESSING_EMBEDDED_RFORK|INCREMENTAL|SVG|ENVIRONMENT_PROPERTIES)|TT_CONFIG_OPTION_(EMBEDDED_BITMAPS|COLOR_LAYERS|GX_VAR_SUPPORT|BDF))\b.*@/* & */@' \
            "$options"
        cat >"$src/include/freetype/config/ftmodule.h" <<'EOF'
/* The modules of the browser build: CFF outlines in an OpenType container,
   Windows bitmap fonts, and the one-bit rasteriser. */
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, winfnt_driver_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
EOF
    fi
    cmake_lib freetype "$src" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

if [ "$target" = windows ]; then
    cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    build_jpeg -DCMAKE_ASM_NASM_COMPILER=nasm
else
    build_jpeg -DWITH_SIMD=OFF
fi
step "giflib: build" build_gif
build_freetype
if [ "$target" = windows ]; then
    cmake_lib googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
fi

printf '%s\n' "$stamp" >"$staging/stamp"
mv "$staging" "$prefix"
rm -rf "$work"
echo "$prefix"
