# SPDX-License-Identifier: GPL-3.0-or-later
# The pseudo-language of the pseudo-locale test: every text lupdate finds in the source,
# translated into accented letters (tests/translations/make_pseudo_ts.py).
set(pseudo_qm "")
if(Python3_Interpreter_FOUND)
  set(pseudo_dir ${CMAKE_CURRENT_BINARY_DIR}/pseudo)
  set(pseudo_qm ${pseudo_dir}/vexor_pseudo.qm)
  file(GLOB_RECURSE pseudo_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  add_custom_command(OUTPUT ${pseudo_qm}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${pseudo_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pseudo_dir}
    COMMAND $<TARGET_FILE:Qt6::lupdate> -silent -locations none ${PROJECT_SOURCE_DIR}/src
      -ts ${pseudo_dir}/texts.ts
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/translations/make_pseudo_ts.py
      ${pseudo_dir}/texts.ts ${pseudo_dir}/vexor_pseudo.ts
    COMMAND $<TARGET_FILE:Qt6::lrelease> -silent ${pseudo_dir}/vexor_pseudo.ts -qm ${pseudo_qm}
    DEPENDS ${pseudo_sources} ${CMAKE_CURRENT_SOURCE_DIR}/translations/make_pseudo_ts.py
    VERBATIM)
  add_custom_target(vexor_pseudo_translation DEPENDS ${pseudo_qm})
  add_dependencies(vexor_ui_tests vexor_pseudo_translation)
endif()
target_compile_definitions(vexor_ui_tests PRIVATE VEXOR_PSEUDO_QM="${pseudo_qm}")
