# Installing the game as a Linux game: the programs in bin/, the assembled data folder in
# share/tarnvee/ (where the installed game looks, relative to its own bin/), the desktop entry,
# the hicolor icons the content generator paints, the AppStream metainfo and the man pages;
# and the Debian package CPack makes of that (cpack -G DEB in a Release build).
set(TARN_APP_ID com.ostrelstudios.tarnvee)
set(TARN_HOMEPAGE_URL "https://ostrelstudios.com/tarnvee" CACHE STRING
    "The game's home page, where the metainfo's screenshots are published by file name")
set(tarn_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(tarn_configured ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS tarnvee tarn-sim tarn-solve tarn-inspect tarn-make-content
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TARN_GAME_FOLDER}/data DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnvee)

install(FILES ${tarn_packaging}/${TARN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256)
  install(FILES ${TARN_GAME_FOLDER}/data/icons/tarnvee-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tarnvee.png)
endforeach()
configure_file(${tarn_packaging}/${TARN_APP_ID}.metainfo.xml.in
               ${tarn_configured}/${TARN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${tarn_configured}/${TARN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# One page for the game and one for the tools, which every tool's name leads to.
configure_file(${tarn_packaging}/tarnvee.6 ${tarn_configured}/tarnvee.6 @ONLY)
configure_file(${tarn_packaging}/tarn-tools.1 ${tarn_configured}/tarn-tools.1 @ONLY)
install(FILES ${tarn_configured}/tarnvee.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set(tarn_man1 ${tarn_configured}/tarn-tools.1)
foreach(tool tarn-sim tarn-solve tarn-inspect tarn-make-content)
  file(WRITE ${tarn_configured}/${tool}.1 ".so man1/tarn-tools.1\n")
  list(APPEND tarn_man1 ${tarn_configured}/${tool}.1)
endforeach()
install(FILES ${tarn_man1} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package says what the desktop entry says: its comment is the summary.
file(STRINGS ${tarn_packaging}/${TARN_APP_ID}.desktop tarn_desktop_comment REGEX "^Comment=")
string(REPLACE "Comment=" "" tarn_desktop_comment "${tarn_desktop_comment}")
set(CPACK_PACKAGE_NAME tarnvee)
set(CPACK_PACKAGE_VENDOR "Ostrel Studios")
set(CPACK_PACKAGE_CONTACT "Ostrel Studios <tarnvee@ostrelstudios.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${tarn_desktop_comment}")
# The long description follows the summary; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarn Vee is a single-player 3D puzzle game. Each puzzle is a little machine\nbuilt on a board of sliding wooden tiles: gears, steam pipes and pressure\ngauges, chimes struck by hammers, balloons and scrolling signs. The package\nalso holds the tools that make and check the game's content.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARN_HOMEPAGE_URL})
# The dependencies are those of the shared libraries the programs link, as dpkg-shlibdeps
# finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
include(CPack)
