# The browser's toolchain: Debian's emscripten, with the one way this project
# runs what it builds for the build itself (the glyph tables' and the page's
# makers, a library's configure test) under the machine's node. Node runs
# emcc's output only without its experimental fetch. The web preset and the
# cross-built libraries (scripts/cross-libs.sh web) both configure with it.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch" CACHE STRING
    "node as the build runs emcc's programs")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
