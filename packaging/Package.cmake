# SPDX-License-Identifier: GPL-3.0-or-later
# What an install puts where (GNUInstallDirs throughout), and `make package`: a .deb built
# by CPack from the same install.
set(VEXOR_RELEASE_DATE 2026-12-25)
set(VEXOR_RELEASE_DATE_RFC "Fri, 25 Dec 2026 00:00:00 +0000")
set(VEXOR_PACKAGE_OUT ${CMAKE_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS vexor-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the Debian changelog, compressed as Debian wants them (-n: no name or
# time stamp inside, so the package is the same from one build to the next).
# packaging/vexor.LANG.6 is the game's page in another language, man's LANG/man6/vexor.6.
find_program(VEXOR_GZIP gzip REQUIRED)
set(VEXOR_MAN_LANGUAGES de fr ru)
set(VEXOR_PAGES vexor.6 vexor-sim.6 changelog)
foreach(language ${VEXOR_MAN_LANGUAGES})
  list(APPEND VEXOR_PAGES vexor.${language}.6)
endforeach()
set(VEXOR_PACKAGE_OUTPUTS)
foreach(page ${VEXOR_PAGES})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${page} ${VEXOR_PACKAGE_OUT}/${page} @ONLY)
  add_custom_command(OUTPUT ${VEXOR_PACKAGE_OUT}/${page}.gz
    COMMAND ${VEXOR_GZIP} -9nf -k ${VEXOR_PACKAGE_OUT}/${page}
    DEPENDS ${VEXOR_PACKAGE_OUT}/${page} VERBATIM)
  list(APPEND VEXOR_PACKAGE_OUTPUTS ${VEXOR_PACKAGE_OUT}/${page}.gz)
endforeach()
add_custom_target(vexor_package_files ALL DEPENDS ${VEXOR_PACKAGE_OUTPUTS})
install(FILES ${VEXOR_PACKAGE_OUT}/vexor.6.gz ${VEXOR_PACKAGE_OUT}/vexor-sim.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(language ${VEXOR_MAN_LANGUAGES})
  install(FILES ${VEXOR_PACKAGE_OUT}/vexor.${language}.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6 RENAME vexor.6.gz)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${VEXOR_PACKAGE_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/org.vexor.Vexor.metainfo.xml.in
  ${VEXOR_PACKAGE_OUT}/org.vexor.Vexor.metainfo.xml @ONLY)
if(VEXOR_UI)
  # The desktop's view of the game: menu entry, icons, software-centre entry and the
  # saved-game type that opens with it.
  install(FILES ${PROJECT_SOURCE_DIR}/data/art/vexor.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.vexor.Vexor.svg)
  install(DIRECTORY ${VEXOR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/application-x-vexor-saved-game.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.vexor.Vexor.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VEXOR_PACKAGE_OUT}/org.vexor.Vexor.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/vexor-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vexor.xml)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Vexor developers <developers@vexor.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description: CPack puts the summary above it and indents it as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "One to seven people lead the Allies or the Axis through the Second World War
on a world map of 114 zones, against computer players, at one desk or over a
saved game shared on a network drive.

The package holds the game, its data and vexor-sim, the rules without a
window for scripts and simulations.")
# The libraries it links, found by dpkg-shlibdeps; then what it loads at run time: the
# Liberation fonts the game draws its texts in. Recommended: a General MIDI soundfont for
# the music (read from its standard place, sf3 or sf2; without one the music is silent and
# nothing else changes), Qt's own translations for its dialogs, and Wayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(VEXOR_RECOMMENDS "timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${VEXOR_RECOMMENDS}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# lintian on the package of `make package` (see the README) reports no errors and no
# warnings. Built from a tree in the default layout (programs in /usr/bin, as the test of
# make test does) it reports package-section-games-but-contains-no-game: games belong in
# /usr/games, which `make package` asks for.
include(CPack)
