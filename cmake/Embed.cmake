# passerive_embed(<target> <symbol> <file>): compiles the bytes of <file> into
# <target> as `const std::uint8_t <symbol>[]` with `<symbol>Size`, declared in
# the generated header "embedded/<symbol>.h".
function(passerive_embed target symbol file)
    set(out_dir ${CMAKE_BINARY_DIR}/embedded)
    set(cpp ${out_dir}/${symbol}.cpp)
    set(hdr ${out_dir}/embedded/${symbol}.h)
    file(MAKE_DIRECTORY ${out_dir}/embedded)
    if(CMAKE_CROSSCOMPILING)
        # The tool would be built for the target; the script does the same here.
        set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
        add_custom_command(
            OUTPUT ${cpp} ${hdr}
            COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DSYMBOL=${symbol} -DCPP=${cpp} -DHDR=${hdr}
                    -P ${script}
            DEPENDS ${script} ${file}
            COMMENT "Embedding ${file}"
            VERBATIM)
    else()
        add_custom_command(
            OUTPUT ${cpp} ${hdr}
            COMMAND embed ${file} ${symbol} ${cpp} ${hdr}
            DEPENDS embed ${file}
            COMMENT "Embedding ${file}"
            VERBATIM)
    endif()
    target_sources(${target} PRIVATE ${cpp} ${hdr})
    target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
