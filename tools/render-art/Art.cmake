# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures made from the SVG sources at build time: the application icon in PNG sizes. The
# game draws every other picture from its SVG itself (render-art also writes BMPs, to
# compare those drawings with the event pictures' files of old).
add_executable(render-art ${CMAKE_CURRENT_LIST_DIR}/RenderArt.cpp)
vexor_use_moc(render-art)
target_link_libraries(render-art PRIVATE Qt6::Gui Qt6::Svg)

set(VEXOR_ART_OUTPUTS)
set(VEXOR_ICON_SVG ${PROJECT_SOURCE_DIR}/data/art/vexor.svg)
foreach(size 16 24 32 48 64 128 256)
  set(png ${VEXOR_ICON_DIR}/${size}x${size}/apps/org.vexor.Vexor.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEXOR_ICON_DIR}/${size}x${size}/apps
    COMMAND render-art ${VEXOR_ICON_SVG} ${png} ${size} ${size}
    DEPENDS render-art ${VEXOR_ICON_SVG} VERBATIM)
  list(APPEND VEXOR_ART_OUTPUTS ${png})
endforeach()
add_custom_target(vexor_art ALL DEPENDS ${VEXOR_ART_OUTPUTS})

# The generator of the world map (run by hand: gen-map data/art/world.svg).
add_executable(gen-map ${PROJECT_SOURCE_DIR}/tools/gen-map/GenMap.cpp)
target_link_libraries(gen-map PRIVATE vexor_core)
