# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that the game, its data, its icon,
# desktop entry and metainfo land in their XDG places.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f
    bin/vexor
    bin/vexor-sim
    share/vexor/BASIC.VXS
    share/vexor/art/units.svg
    share/vexor/art/world.svg
    share/applications/org.vexor.Vexor.desktop
    share/metainfo/org.vexor.Vexor.metainfo.xml
    share/mime/packages/vexor.xml
    share/icons/hicolor/scalable/mimetypes/application-x-vexor-saved-game.svg
    share/man/man6/vexor.6.gz
    share/man/man6/vexor-sim.6.gz
    share/man/de/man6/vexor.6.gz
    share/man/fr/man6/vexor.6.gz
    share/man/ru/man6/vexor.6.gz
    share/doc/vexor/copyright
    share/icons/hicolor/scalable/apps/org.vexor.Vexor.svg
    share/icons/hicolor/48x48/apps/org.vexor.Vexor.png
    share/icons/hicolor/256x256/apps/org.vexor.Vexor.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
