# Turns a file, or the stored block made around it, into a C++ byte array and
# its header, so that the program carries its assets inside itself. A CMake
# script, so that it runs on the build machine whatever the target:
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
