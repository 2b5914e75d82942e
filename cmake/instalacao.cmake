# Installing like a Linux game: the executable and its media together in lib/twinfold
# (the media directory is the executable's own), a bin/ symlink, the desktop entry,
# the AppStream metainfo and the icon in the hicolor theme; and a .deb through CPack.
include(GNUInstallDirs)

set(TWINFOLD_ID io.github.twinfold.Twinfold)
# Not CMAKE_INSTALL_LIBDIR: the game's directory is lib/twinfold on every architecture.
set(TWINFOLD_DIR_JOGO lib/twinfold)
# The desktop entry calls the wrapper by name on PATH, so the tree stays relocatable.
set(TWINFOLD_LANCADOR twinfold-desktop)

configure_file(${CMAKE_SOURCE_DIR}/dist/${TWINFOLD_ID}.desktop.in
               ${CMAKE_BINARY_DIR}/dist/${TWINFOLD_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/twinfold-desktop.in
               ${CMAKE_BINARY_DIR}/dist/twinfold-desktop @ONLY)

# PNG icons from the same SVG as the scalable one.
qt_add_executable(rasteriza ${CMAKE_SOURCE_DIR}/tools/rasteriza.cpp)
target_link_libraries(rasteriza PRIVATE Qt6::Gui Qt6::Svg)
set(TWINFOLD_ICONES)
foreach(lado 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/dist/icone-${lado}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND rasteriza ${CMAKE_SOURCE_DIR}/assets/icone.svg ${png} ${lado}
    DEPENDS rasteriza ${CMAKE_SOURCE_DIR}/assets/icone.svg
    VERBATIM)
  list(APPEND TWINFOLD_ICONES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
          RENAME ${TWINFOLD_ID}.png)
endforeach()
add_custom_target(icones ALL DEPENDS ${TWINFOLD_ICONES})

install(TARGETS twinfold RUNTIME DESTINATION ${TWINFOLD_DIR_JOGO})
install(FILES ${TWINFOLD_MIDIA_SAIDA} DESTINATION ${TWINFOLD_DIR_JOGO})
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/twinfold-desktop DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${TWINFOLD_DIR_JOGO}/twinfold
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/twinfold\" SYMBOLIC)")
install(FILES ${CMAKE_BINARY_DIR}/dist/${TWINFOLD_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TWINFOLD_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icone.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TWINFOLD_ID}.svg)

set(CPACK_PACKAGE_NAME twinfold)
set(CPACK_PACKAGE_VENDOR "The Twinfold team")
set(CPACK_PACKAGE_CONTACT "The Twinfold team <team@twinfold.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pairs-matching card game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY twinfold)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libasound2: loaded at run time when sound first plays, so not found by the library scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins, libqt6svg6, libasound2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "pairs-matching card game
 Fifty-four face-down cards, 27 pairs: turn two at a time, alone against the
 clock with two Top 10 tables, or with a friend at the same desk.")
include(CPack)
