# The embed tool as a CMake script, for cross builds, where the tool built with
# the project would not run on the build machine, and for the stored blocks made
# around a file. It writes the same array and header as tools/embed.cpp:
#   cmake -DINPUT=<file> -DSYMBOL=<symbol> -DCPP=<out.cpp> -DHDR=<out.h>
#         [-DBLOCK=<kind of stored block>] -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
if(BLOCK)
    include(${CMAKE_CURRENT_LIST_DIR}/StoredBlock.cmake)
    passerive_stored_block(${BLOCK} "${hex}" hex)
endif()
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Each byte as a hexadecimal number, all on one line.
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE "${HDR}" "#pragma once\n#include <cstddef>\n#include <cstdint>\n"
     "extern const std::uint8_t ${SYMBOL}[];\nextern const std::size_t ${SYMBOL}Size;\n")
file(WRITE "${CPP}" "#include \"embedded/${SYMBOL}.h\"\nconst std::uint8_t ${SYMBOL}[] = {\n"
     "${bytes}0};\nconst std::size_t ${SYMBOL}Size = ${size};\n")
