# Turns a file, or the stored block made around it, into a C++ byte array, so
# that the program carries its assets inside itself. A CMake script, so that it
# runs on the build machine whatever the target. Either the array under a
# symbol of its own, with its header:
#   cmake -DINPUT=<file> -DCPP=<out.cpp> -DSYMBOL=<symbol> -DHDR=<out.h> -P EmbedFile.cmake
# or a function that returns the bytes, declared in a header made elsewhere:
#   cmake -DINPUT=<file> -DCPP=<out.cpp> -DACCESSOR=<name> -DNAMESPACE=<namespace>
#         -DHEADER=<header> -DBLOCK=<FILE or a kind of stored block> -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
if(BLOCK AND NOT BLOCK STREQUAL "FILE")
    include(${CMAKE_CURRENT_LIST_DIR}/StoredBlock.cmake)
    passerive_stored_block(${BLOCK} "${hex}" hex)
endif()
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Each byte as a hexadecimal number, all on one line.
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
if(ACCESSOR)
    file(WRITE "${CPP}" "#include \"${HEADER}\"\nnamespace ${NAMESPACE} {\nnamespace {\n"
         "const std::uint8_t bytes[] = {\n${bytes}0};\n}\n"
         "std::span<const std::uint8_t> ${ACCESSOR}() {\n    return {bytes, ${size}};\n}\n"
         "} // namespace ${NAMESPACE}\n")
else()
    file(WRITE "${HDR}" "#pragma once\n#include <cstddef>\n#include <cstdint>\n"
         "extern const std::uint8_t ${SYMBOL}[];\nextern const std::size_t ${SYMBOL}Size;\n")
    file(WRITE "${CPP}" "#include \"embedded/${SYMBOL}.h\"\nconst std::uint8_t ${SYMBOL}[] = {\n"
         "${bytes}0};\nconst std::size_t ${SYMBOL}Size = ${size};\n")
endif()
