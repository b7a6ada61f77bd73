# passerive_layering(<target> <dir> <allowed>...): makes <target> fail to build
# when a file of <dir> includes one of our own headers from outside the allowed
# folders (paths under src/, such as "platform/drawing"), so that the rooms keep
# depending one way. Headers in <> brackets (system and library ones) are free.
# With FILES <file>..., only those files of <dir> are checked (a room whose
# program and library may use different rooms).
function(passerive_layering target dir)
    cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "FILES")
    set(allowed ${LAYER_UNPARSED_ARGUMENTS})
    if(LAYER_FILES)
        list(TRANSFORM LAYER_FILES PREPEND ${dir}/)
        set(files ${LAYER_FILES})
    else()
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layering)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DALLOWED=${allowed}" "-DFILES=${files}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    add_custom_target(${target}_layering DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layering)
endfunction()
