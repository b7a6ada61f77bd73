# The Windows build, cross-compiled with mingw-w64 (cmake/mingw-w64-x86_64.cmake)
# against the static libraries of scripts/cross-libs.sh: one program
# file with the C and C++ run-time libraries inside, needing only Windows' own
# DLLs. Its tests run under Wine.
set(PASSERIVE_WINDOWS_PREFIX "" CACHE PATH "The prefix of the libraries built for Windows")

# No link time in the file's header, so that the same sources give the same
# program file.
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp)
find_package(SDL2 CONFIG REQUIRED)

if(CMAKE_CROSSCOMPILING)
    # Test programs run through Wine, in a Wine prefix of this build's own.
    set(PASSERIVE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
    set(PASSERIVE_WINE_RUN ${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env WINEPREFIX=${PASSERIVE_WINEPREFIX} ${PASSERIVE_WINE_RUN})
endif()
