# Installs the game the way the desktop expects: the program, its menu entry with
# icons, its AppStream metadata, its manual page and its licence.
# Included from the top CMakeLists.txt; paths are relative to the source root.
include(GNUInstallDirs)

set(FLIGHTGAME_RELEASE_DATE 2026-12-25)
# One line that says what the game is: the menu's metadata, the manual page and the package.
set(FLIGHTGAME_SUMMARY "Fly timed missions, race through gates and win dogfights")
# The desktop's reverse-DNS name for the game; the project has no domain of its own yet.
set(FLIGHTGAME_APP_ID org.example.flightgame)

install(TARGETS flightgame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/flightgame.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${FLIGHTGAME_APP_ID}.desktop)

configure_file(packaging/flightgame.metainfo.xml.in ${FLIGHTGAME_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${FLIGHTGAME_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by the game's own art code at build time.
set(FLIGHTGAME_ICON_SIZES 16 32 48 64 128 256)
set(icon_files)
foreach(size ${FLIGHTGAME_ICON_SIZES})
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/flightgame.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    COMMAND icon_renderer ${size} ${icon}
    DEPENDS icon_renderer
    COMMENT "Drawing the ${size} px icon")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(flightgame_icons ALL DEPENDS ${icon_files})

# The manual page is the program's own --help, so it cannot drift from the flags.
find_program(HELP2MAN help2man REQUIRED)
set(manual ${CMAKE_CURRENT_BINARY_DIR}/flightgame.6)
add_custom_command(OUTPUT ${manual}.gz
  COMMAND ${HELP2MAN} --no-info --section=6 "--name=${FLIGHTGAME_SUMMARY}"
    --output=${manual} $<TARGET_FILE:flightgame>
  COMMAND gzip --best --no-name --force ${manual}
  DEPENDS flightgame
  COMMENT "Writing the manual page from flightgame --help")
add_custom_target(flightgame_manual ALL DEPENDS ${manual}.gz)
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence, in the form Debian reads it.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
