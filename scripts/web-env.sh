# Sourced by the browser build's scripts: Debian's emscripten with the machine's
# node. emcc's JavaScript tools load Debian's node modules (acorn among them)
# from NODE_PATH; without it emcc fails half-way and leaves a .wasm without
# its .js. Debian's emscripten ships a prebuilt cache that must be used as it
# is, so EM_CACHE stays unset. How node runs what the build makes is the
# toolchain's (cmake/emscripten.cmake).
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
command -v emcc >/dev/null || {
    echo "the browser build needs Debian's emscripten (scripts/install-web-deps.sh)" >&2
    exit 1
}
