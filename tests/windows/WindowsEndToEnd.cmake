# The Windows program end to end, under Wine on the private X server of
# tests/e2e/desktop.sh: the same scripts as the Linux program's, compared with
# the Linux build's test renderer, which the Windows build cannot run here.
#   -DPASSERIVE_RENDER_BOARD=<Linux build>/tests/render_board
set(PASSERIVE_RENDER_BOARD "" CACHE FILEPATH "The Linux build's test renderer, for the end-to-end tests")
if(NOT PASSERIVE_RENDER_BOARD OR NOT CMAKE_CROSSCOMPILING)
    return()
endif()

set(E2E_UNDER_WINE play windows keys solution)
foreach(name ${E2E_UNDER_WINE})
    add_test(NAME e2e.wine.${name}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${name}_test.sh
                     $<TARGET_FILE:passerive> ${PASSERIVE_RENDER_BOARD})
    set_tests_properties(e2e.wine.${name} PROPERTIES
        LABELS e2e RESOURCE_LOCK xserver TIMEOUT 300
        ENVIRONMENT "PASSERIVE_LAUNCHER=${PASSERIVE_WINE_RUN};WINEPREFIX=${PASSERIVE_WINEPREFIX}")
endforeach()
