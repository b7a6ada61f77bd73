# passerive_embed(<target> <symbol> <file> [BLOCK <kind>]): compiles the bytes of
# <file> into <target> as `const std::uint8_t <symbol>[]` with `<symbol>Size`,
# declared in the generated header "embedded/<symbol>.h"; with BLOCK, the bytes
# of the stored block of that kind around the file (cmake/StoredBlock.cmake).
function(passerive_embed target symbol file)
    cmake_parse_arguments(PARSE_ARGV 3 EMBED "" "BLOCK" "")
    set(out_dir ${CMAKE_BINARY_DIR}/embedded)
    set(cpp ${out_dir}/${symbol}.cpp)
    set(hdr ${out_dir}/embedded/${symbol}.h)
    file(MAKE_DIRECTORY ${out_dir}/embedded)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
    add_custom_command(
        OUTPUT ${cpp} ${hdr}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DSYMBOL=${symbol} -DCPP=${cpp} -DHDR=${hdr}
                -DBLOCK=${EMBED_BLOCK} -P ${script}
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/cmake/StoredBlock.cmake ${file}
        COMMENT "Embedding ${file}"
        VERBATIM)
    target_sources(${target} PRIVATE ${cpp} ${hdr})
    target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
