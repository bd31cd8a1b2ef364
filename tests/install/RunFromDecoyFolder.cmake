# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a few rules tests from a folder holding decoy data files by the shipped names: the
# game reads its files from its data folders, so nothing found here may change a result.
# Run as: cmake -DTESTS=vexor_tests -DFOLDER=... -DFILTER=... -P RunFromDecoyFolder.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
foreach(name BASIC.VXS RULES.TXT LANDUNIT.NET SEAUNIT.NET)
  file(WRITE ${FOLDER}/${name} "a file of the player's that merely shares the name\n")
endforeach()
execute_process(COMMAND ${TESTS} --gtest_filter=${FILTER} WORKING_DIRECTORY ${FOLDER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE ${FOLDER})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tests failed from a folder with decoy data files:\n${out}")
endif()
