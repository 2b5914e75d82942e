# Installing like a Linux game: the executable and its media together in lib/twinfold
# (the media directory is the executable's own), a symlink to it and the desktop wrapper in
# bin/ (games/ under /usr, as Debian keeps games), the manual pages in section 6, the desktop
# entry, the AppStream metainfo, the icon in the hicolor theme, the copyright, changelog and
# licence; and a .deb through CPack, stripped like `cmake --install --strip`.
include(GNUInstallDirs)

# What players install is a Release build: a tree configured without a build type gets one.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
# At -O2, as Debian builds its packages, instead of CMake's -O3: there GCC 12 warns wrongly
# about joining a string literal and a std::string (-Wrestrict). A value of one's own stays.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds" FORCE)
endif()

set(TWINFOLD_ID io.github.twinfold.Twinfold)
# Not CMAKE_INSTALL_LIBDIR: the game's directory is lib/twinfold on every architecture.
set(TWINFOLD_DIR_JOGO lib/twinfold)
# The desktop entry calls the wrapper by name on PATH, so the tree stays relocatable.
set(TWINFOLD_LANCADOR twinfold-desktop)

configure_file(${CMAKE_SOURCE_DIR}/dist/${TWINFOLD_ID}.desktop.in
               ${CMAKE_BINARY_DIR}/dist/${TWINFOLD_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/twinfold-desktop.in
               ${CMAKE_BINARY_DIR}/dist/twinfold-desktop @ONLY)

# PNG icons from the same SVG as the scalable one (tools/geradores' rasteriza); the small
# sizes from their own drawings, made on those pixels.
set(TWINFOLD_ICONES)
foreach(lado 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/dist/icone-${lado}.png)
  set(svg ${CMAKE_SOURCE_DIR}/assets/icone/icone${lado}.svg)
  if(NOT EXISTS ${svg})
    set(svg ${CMAKE_SOURCE_DIR}/assets/icone.svg)
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND rasteriza ${svg} ${png} ${lado}
    DEPENDS rasteriza ${svg}
    VERBATIM)
  list(APPEND TWINFOLD_ICONES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
          RENAME ${TWINFOLD_ID}.png)
endforeach()
add_custom_target(icones ALL DEPENDS ${TWINFOLD_ICONES})

# The manual pages and the changelog, compressed as Debian keeps them (no name or time in
# the gzip header, so the same sources give the same bytes).
set(TWINFOLD_DOC_GZ)
foreach(manual twinfold twinfold-desktop)
  configure_file(${CMAKE_SOURCE_DIR}/dist/${manual}.6.in ${CMAKE_BINARY_DIR}/dist/${manual}.6 @ONLY)
  list(APPEND TWINFOLD_DOC_GZ ${CMAKE_BINARY_DIR}/dist/${manual}.6)
endforeach()
list(APPEND TWINFOLD_DOC_GZ ${CMAKE_SOURCE_DIR}/dist/changelog)
set(TWINFOLD_MANUAIS)
foreach(f ${TWINFOLD_DOC_GZ})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${n}.gz
    COMMAND gzip -9 -n -c ${f} > ${CMAKE_BINARY_DIR}/dist/${n}.gz
    DEPENDS ${f})
  list(APPEND TWINFOLD_MANUAIS ${CMAKE_BINARY_DIR}/dist/${n}.gz)
endforeach()
add_custom_target(manuais ALL DEPENDS ${TWINFOLD_MANUAIS})

install(TARGETS twinfold RUNTIME DESTINATION ${TWINFOLD_DIR_JOGO})
# Stripped as Debian strips its programs: without the compilers' version notes either.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TWINFOLD_DIR_JOGO}/twinfold\")
    endif()")
endif()
install(FILES ${TWINFOLD_MIDIA_SAIDA} ${TWINFOLD_MIDIA_FINA} DESTINATION ${TWINFOLD_DIR_JOGO})
# The commands: in games/ under /usr (the .deb's prefix), where Debian puts every game's;
# in bin/ under any other prefix (/usr/local, ~/.local), which is what PATH holds there.
install(CODE "
  set(comandos ${CMAKE_INSTALL_BINDIR})
  string(REGEX REPLACE \"/+$\" \"\" prefixo \"\${CMAKE_INSTALL_PREFIX}\")
  if(prefixo STREQUAL \"/usr\")
    set(comandos games)
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${comandos}\" TYPE PROGRAM
       FILES \"${CMAKE_BINARY_DIR}/dist/twinfold-desktop\")
  file(CREATE_LINK ../${TWINFOLD_DIR_JOGO}/twinfold
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${comandos}/twinfold\" SYMBOLIC)")
install(FILES ${CMAKE_BINARY_DIR}/dist/twinfold.6.gz ${CMAKE_BINARY_DIR}/dist/twinfold-desktop.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TWINFOLD_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TWINFOLD_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The GPL asks that the licence text go with the program. The copyright file says the same
# in Debian's machine-readable form; under /usr (the .deb's prefix) it names the text Debian
# keeps once for every package, /usr/share/common-licenses/GPL-3, and no second copy goes in.
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "
  string(REGEX REPLACE \"/+$\" \"\" prefixo \"\${CMAKE_INSTALL_PREFIX}\")
  if(NOT prefixo STREQUAL \"/usr\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}\" TYPE FILE
         FILES \"${CMAKE_SOURCE_DIR}/LICENSE\")
  endif()")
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
set(CPACK_STRIP_FILES ON)
# CPack counts a symbolic link at the size of what it points to, so its Installed-Size held
# the program twice; the script counts the package's files again as dpkg does.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/tamanho_deb.cmake)
# The library scan finds the Qt libraries (the X11 platform plugin is in Qt Gui's own
# package); the fonts are the ones the game's texts name. (The game scale uses a function of
# Qt's that its headers do not declare; it is looked up at run time and a Qt without it runs
# the game at its own pixel sizes, so no exact Qt version is required.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Used when present: sound (libasound.so.2 is loaded when the first cue plays) and the
# platform plugin of Wayland desktops (without it Qt runs the game through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2, qt6-wayland")
# CPack puts the summary on the first line; this is the extended text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fifty-four face-down cards lie on a nine by six board: turn two cards per
attempt and find all 27 pairs. Play alone against the clock and two Top 10
tables, or with a friend at the same desk. Several picture themes, animated
card flips and a sound for every move.")
include(CPack)
