#!/usr/bin/env bash
# Cross-builds the game's libraries for the browser (libjpeg-turbo, giflib and a
# trimmed FreeType) with Debian's emscripten, from Debian's source packages,
# into a prefix kept outside the clone. A stamp file names what the prefix was
# built from; while it matches, a second run costs nothing. Prints the prefix.
#
#   scripts/web-libs.sh            # PASSERIVE_WEB_LIBS overrides the prefix
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/passerive
prefix=${PASSERIVE_WEB_LIBS:-$cache/web-libs}
sources=$cache/web-sources
stamp=$prefix/passerive-stamp
jobs=2

source "$here/web-env.sh"

# What the prefix depends on: this recipe, the compiler and the source packages.
recipe_key() {
    {
        cat "$0" "$here/web-env.sh"
        emcc --version | head -1
        apt-cache showsrc libjpeg-turbo giflib freetype 2>/dev/null | grep -E '^(Package|Version):' | sort -u
    } | sha256sum | cut -d' ' -f1
}

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(recipe_key)" ]; then
    echo "$prefix"
    exit 0
fi

"$here/debian-source.sh" "$sources" libjpeg-turbo giflib freetype
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"

# libjpeg-turbo: no SIMD (no wasm assembly), static, the libjpeg interface only.
# Its configure step runs a test program to learn the word size, hence the emulator.
build_jpeg() {
    local src
    src=$(ls -d "$sources"/libjpeg-turbo-[0-9]*/ | head -1)
    emcmake cmake -S "$src" -B "$work/jpeg" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$WEB_NODE" \
        -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >"$work/jpeg.log"
    cmake --build "$work/jpeg" --target jpeg-static -j"$jobs" >>"$work/jpeg.log"
    cp "$work/jpeg/libjpeg.a" "$prefix/lib/"
    cp "$work/jpeg/jconfig.h" "$src"/jpeglib.h "$src"/jmorecfg.h "$src"/jerror.h "$prefix/include/"
}

# giflib: its library sources only, compiled and archived by hand as its own
# makefile would.
build_gif() {
    local src
    src=$(ls -d "$sources"/giflib-[0-9]*/ | head -1)
    mkdir -p "$work/gif"
    local objs=()
    for f in dgif_lib egif_lib gif_err gif_font gif_hash gifalloc openbsd-reallocarray quantize; do
        emcc -O2 -c "$src/$f.c" -o "$work/gif/$f.o"
        objs+=("$work/gif/$f.o")
    done
    emar rcs "$prefix/lib/libgif.a" "${objs[@]}"
    cp "$src/gif_lib.h" "$prefix/include/"
}

# FreeType: static, without any of its optional libraries, and with only the
# modules the game's faces need (the Windows bitmap face, and the CFF outline
# face the strike maker renders at build time; one-bit rendering); the linker drops the rest. Of its options, those for
# other kinds of fonts go too: compressed and Macintosh font files, embedded
# bitmaps, colour and SVG glyphs, font variations, incremental loading.
build_freetype() {
    local src options
    src=$(ls -d "$sources"/freetype-[0-9]*/ | head -1)
    options=$src/include/freetype/config/ftoption.h
    [ -f "$options.debian" ] || cp "$options" "$options.debian"
    sed -E 's@^#define (FT_CONFIG_OPTION_(USE_LZW|USE_ZLIB|MAC_FONTS|GUESSING_EMBEDDED_RFORK|INCREMENTAL|SVG|ENVIRONMENT_PROPERTIES)|TT_CONFIG_OPTION_(EMBEDDED_BITMAPS|COLOR_LAYERS|GX_VAR_SUPPORT|BDF))\b.*@/* & */@' \
        "$options.debian" >"$options"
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
    emcmake cmake -S "$src" -B "$work/freetype" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
        -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE >"$work/freetype.log"
    cmake --build "$work/freetype" -j"$jobs" >>"$work/freetype.log"
    cmake --install "$work/freetype" >>"$work/freetype.log"
}

for lib in jpeg gif freetype; do
    echo "web-libs: building $lib" >&2
    "build_$lib" || {
        cat "$work/$lib.log" >&2 2>/dev/null || true
        echo "web-libs: $lib failed to build" >&2
        exit 1
    }
done
recipe_key >"$stamp"
echo "$prefix"
