# The Windows program end to end, under Wine on the private X server of
# tests/e2e/desktop.sh, compared with the Linux build's test renderer, which
# this build cannot make:
#   -DPASSERIVE_RENDER_BOARD=<Linux build>/tests/render_board
# The play, keyboard, resizing, density and maximised-again scripts are the
# Linux program's own. The windows' places and lives are checked by
# wine_windows_test.sh instead, by the frames Wine draws as Windows would; the
# solution window's script is left out, as it looks at the main window while
# the information window, which the main window owns here, stays in front of
# it.
set(PASSERIVE_RENDER_BOARD "" CACHE FILEPATH "The Linux build's test renderer, for the end-to-end tests")
if(NOT PASSERIVE_RENDER_BOARD OR NOT CMAKE_CROSSCOMPILING)
    return()
endif()

set(E2E_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/play_test.sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/keys_test.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/resize_test.sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/density_test.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/maximised_again_test.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_windows_test.sh)
foreach(script ${E2E_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME e2e.wine.${name}
             COMMAND bash ${script} $<TARGET_FILE:passerive> ${PASSERIVE_RENDER_BOARD})
    set_tests_properties(e2e.wine.${name} PROPERTIES
        LABELS e2e RESOURCE_LOCK xserver TIMEOUT 300
        ENVIRONMENT "PASSERIVE_LAUNCHER=${PASSERIVE_WINE_RUN};WINEPREFIX=${PASSERIVE_WINEPREFIX}")
endforeach()

# A screen reader's view through MSAA: a client of our own, run under Wine
# beside the program, reads the main window's children and plays the win by
# their default actions alone.
add_executable(msaa_client ${CMAKE_CURRENT_SOURCE_DIR}/windows/msaa_client.cpp)
target_link_libraries(msaa_client PRIVATE oleacc ole32 oleaut32 shell32)
add_test(NAME e2e.wine.msaa_test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/msaa_test.sh $<TARGET_FILE:passerive>
                 ${PASSERIVE_RENDER_BOARD})
set_tests_properties(e2e.wine.msaa_test PROPERTIES
    LABELS e2e RESOURCE_LOCK xserver TIMEOUT 300
    ENVIRONMENT "PASSERIVE_LAUNCHER=${PASSERIVE_WINE_RUN};WINEPREFIX=${PASSERIVE_WINEPREFIX};PASSERIVE_MSAA_CLIENT=$<TARGET_FILE:msaa_client>")
