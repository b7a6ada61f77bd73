# Sourced by the browser build's scripts: Debian's emscripten with the machine's
# node. emcc's JavaScript tools load Debian's node modules (acorn among them)
# from NODE_PATH; without it emcc fails half-way and leaves a .wasm without
# its .js. Node runs emcc's output only without its experimental fetch.
# Debian's emscripten ships a prebuilt cache that must be used as it is, so
# EM_CACHE stays unset.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
WEB_NODE="/usr/bin/node;--no-experimental-fetch"
command -v emcc >/dev/null || {
    echo "the browser build needs Debian's emscripten (scripts/install-web-deps.sh)" >&2
    exit 1
}
