# Compiling files into the program, so that it carries its assets inside
# itself. Both functions below run cmake/EmbedFile.cmake at build time; with a
# kind other than FILE, the bytes are those of the stored block of that kind
# around the file (cmake/StoredBlock.cmake).

set(PASSERIVE_EMBED_DIR ${CMAKE_BINARY_DIR}/embedded)

# passerive_embed(<target> <symbol> <file>): compiles the bytes of <file> into
# <target> as `const std::uint8_t <symbol>[]` with `<symbol>Size`, declared in
# the generated header "embedded/<symbol>.h".
function(passerive_embed target symbol file)
    set(cpp ${PASSERIVE_EMBED_DIR}/${symbol}.cpp)
    set(hdr ${PASSERIVE_EMBED_DIR}/embedded/${symbol}.h)
    passerive_embed_command(${cpp} ${file} -DSYMBOL=${symbol} -DHDR=${hdr})
    target_sources(${target} PRIVATE ${cpp} ${hdr})
    target_include_directories(${target} PUBLIC ${PASSERIVE_EMBED_DIR})
endfunction()

# passerive_embed_accessors(<target> <header> <namespace> <accessor> <kind> <file> ...):
# for each triple, compiles into <target> a function
# `std::span<const std::uint8_t> <namespace>::<accessor>()` that returns the
# bytes of <file> (kind FILE) or of its stored block (JPEG_PICTURE,
# ICON_PICTURE, GIF_IMAGE), and declares them all in the generated <header>,
# so that each accessor's name is written once, in the call.
function(passerive_embed_accessors target header namespace)
    set(entries ${ARGN})
    set(declarations "")
    while(entries)
        list(POP_FRONT entries accessor kind file)
        get_filename_component(name ${file} NAME)
        set(cpp ${PASSERIVE_EMBED_DIR}/${namespace}/${accessor}.cpp)
        passerive_embed_command(${cpp} ${file} -DACCESSOR=${accessor} -DNAMESPACE=${namespace}
                                -DHEADER=${header} -DBLOCK=${kind})
        target_sources(${target} PRIVATE ${cpp})
        passerive_embed_comment(${kind} ${name} comment)
        string(APPEND declarations "\n${comment}\nstd::span<const std::uint8_t> ${accessor}();\n")
    endwhile()
    file(CONFIGURE OUTPUT ${PASSERIVE_EMBED_DIR}/${header} @ONLY CONTENT
         "// Made at build time by passerive_embed_accessors (cmake/Embed.cmake).
#pragma once
#include <cstdint>
#include <span>

namespace ${namespace} {
${declarations}
} // namespace ${namespace}
")
    target_sources(${target} PRIVATE ${PASSERIVE_EMBED_DIR}/${header})
    target_include_directories(${target} PUBLIC ${PASSERIVE_EMBED_DIR})
endfunction()

# The comment over an accessor's declaration, saying what its bytes are.
function(passerive_embed_comment kind name out)
    if(kind STREQUAL "JPEG_PICTURE")
        set(text "// The Picture.Data block (\"TJPEGImage\") around ${name}.")
    elseif(kind STREQUAL "ICON_PICTURE")
        set(text "// The Picture.Data block (\"TIcon\") around ${name}.")
    elseif(kind STREQUAL "GIF_IMAGE")
        set(text "// The Image.Data block around ${name}: a length byte 10, \"Image.Data\", the
// value type 0x0A, a 4-byte little-endian block length, a 4-byte little-endian
// GIF length M, then the M bytes of the GIF stream. Read it with
// ReadStoredGIFImage (platform/pictures/GifImage.h).")
    elseif(kind STREQUAL "FILE")
        set(text "// The bytes of ${name}, as the file.")
    else()
        message(FATAL_ERROR "passerive_embed_accessors: no kind ${kind} (FILE, JPEG_PICTURE, ICON_PICTURE or GIF_IMAGE)")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The build step that writes <cpp> from <file>, with EmbedFile.cmake's other
# arguments after it.
function(passerive_embed_command cpp file)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
    get_filename_component(dir ${cpp} DIRECTORY)
    file(MAKE_DIRECTORY ${dir} ${PASSERIVE_EMBED_DIR}/embedded)
    set(outputs ${cpp})
    foreach(argument IN LISTS ARGN)
        if(argument MATCHES "^-DHDR=(.*)")
            list(APPEND outputs ${CMAKE_MATCH_1})
        endif()
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DCPP=${cpp} ${ARGN} -P ${script}
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/cmake/StoredBlock.cmake ${file}
        COMMENT "Embedding ${file}"
        VERBATIM)
endfunction()
