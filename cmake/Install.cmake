# Installs the game like any desktop game on a freedesktop system:
#
#   cmake --install build [--prefix /usr] [--strip]      (DESTDIR honoured)
#
# the program, its menu entry, the application icon in the hicolor theme at the
# usual sizes, the AppStream metainfo, a manual page, and the licences and the
# credits of the pictures with the documentation. The menu entry, the icon and
# the metainfo are named by PASSERIVE_APP_ID, the id the program's windows carry.

# The documentation folder is the package's name, in lower case as elsewhere.
set(CMAKE_INSTALL_DOCDIR share/doc/passerive CACHE PATH "Documentation (share/doc/passerive)")
include(GNUInstallDirs)
set(PASSERIVE_INSTALL_GAMESDIR games CACHE STRING
    "Where the program goes, under the prefix unless absolute (Debian's games folder by default)")

install(TARGETS passerive RUNTIME DESTINATION ${PASSERIVE_INSTALL_GAMESDIR})

# The menu entry names the program by its full installed path, known only when
# installing (the prefix may be given then).
set(desktop_template ${PROJECT_SOURCE_DIR}/packaging/passerive.desktop.in)
set(desktop_file ${CMAKE_BINARY_DIR}/packaging/${PASSERIVE_APP_ID}.desktop)
install(CODE "
    set(PASSERIVE_APP_ID [[${PASSERIVE_APP_ID}]])
    set(PASSERIVE_EXEC [[${PASSERIVE_INSTALL_GAMESDIR}/passerive]])
    if(NOT IS_ABSOLUTE \"\${PASSERIVE_EXEC}\")
        set(PASSERIVE_EXEC \"\${CMAKE_INSTALL_PREFIX}/\${PASSERIVE_EXEC}\")
    endif()
    set(applications [[${CMAKE_INSTALL_DATADIR}/applications]])
    if(NOT IS_ABSOLUTE \"\${applications}\")
        set(applications \"\${CMAKE_INSTALL_PREFIX}/\${applications}\")
    endif()
    configure_file([[${desktop_template}]] [[${desktop_file}]] @ONLY)
    file(INSTALL [[${desktop_file}]] DESTINATION \"\${applications}\")
")

# The application icon at each size that the art makes (src/art/assets/icons/
# passerive-SIZE.png, 16 to 512): the 32-pixel one is MAINICON's pixels, the
# others come from the same layout of the head (painted from 48 up).
file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/art/assets/icons/passerive-*.png)
foreach(icon ${icons})
    string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${PASSERIVE_APP_ID}.png)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/packaging/passerive.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${PASSERIVE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${PASSERIVE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${PROJECT_SOURCE_DIR}/packaging/passerive.6 ${CMAKE_BINARY_DIR}/packaging/passerive.6
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/passerive.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/art/LICENSE ${PROJECT_SOURCE_DIR}/art/NOTICE
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/art)
