# The tests that every build run through a runner shares (Windows under
# Wine, aarch64 under qemu-aarch64, WebAssembly under node), named and
# labelled by the build.
#
# chisq_add_emulated_suite(LABEL label RUNNER command... [ANSWERS_RUNNER command...])
#
# Builds GoogleTest from its sources (Debian's libgtest-dev) with the cross
# compiler, like the code under test, and registers LABEL.core_tests,
# LABEL.distribution_tests and LABEL.form_tests, from the Linux build's
# sources (a program given as a test's command runs under the toolchain's
# emulator by itself), and chisq-lines on the Linux tool's tables
# (tests/lines/): LABEL.chisq_lines_answers, LABEL.chisq_lines_grid and
# LABEL.chisq_lines_exact, with the same expected bytes, the tool started
# by RUNNER (the answers by ANSWERS_RUNNER where given). Each gets the label
# and a timeout of 300 s; LABEL_emulated_tests names them, for the caller's
# fixtures. The calling folder adds the rows and programs of its own.
function(chisq_add_emulated_suite)
  cmake_parse_arguments(arg "" "LABEL" "RUNNER;ANSWERS_RUNNER" ${ARGN})
  if(NOT arg_ANSWERS_RUNNER)
    set(arg_ANSWERS_RUNNER ${arg_RUNNER})
  endif()
  set(label ${arg_LABEL})
  set(source ${PROJECT_SOURCE_DIR}/tests)

  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(EMSCRIPTEN)
    # node programs have no threads.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  include(${source}/core/core_test_sources.cmake)
  add_executable(core_tests ${core_test_sources})
  target_link_libraries(core_tests PRIVATE chisq_command gtest_main)
  # The distribution's table of cases, whose bits every build must give alike.
  include(${source}/distribution/distribution_test_sources.cmake)
  add_executable(distribution_tests ${distribution_test_sources})
  target_link_libraries(distribution_tests PRIVATE chisq_distribution gtest_main)
  include(${source}/form/form_test_sources.cmake)
  add_executable(form_tests ${form_test_sources})
  target_link_libraries(form_tests PRIVATE chisq_form gtest_main)
  # One process for each program: a process per case would cost half a
  # second each under Wine.
  foreach(program core_tests distribution_tests form_tests)
    add_test(NAME ${label}.${program} COMMAND ${program})
  endforeach()

  # The answers, the grid whose lines every build must print alike, and the
  # stored probabilities every build must give alike to the last bit.
  add_test(NAME ${label}.chisq_lines_answers
           COMMAND ${source}/lines/chisq_lines_test.sh ${arg_ANSWERS_RUNNER}
                   $<TARGET_FILE:chisq-lines>)
  foreach(table grid exact)
    add_test(NAME ${label}.chisq_lines_${table}
             COMMAND ${source}/lines/chisq_lines_${table}_test.sh ${arg_RUNNER}
                     $<TARGET_FILE:chisq-lines>)
  endforeach()

  set(tests ${label}.core_tests ${label}.distribution_tests ${label}.form_tests
            ${label}.chisq_lines_answers ${label}.chisq_lines_grid ${label}.chisq_lines_exact)
  set_tests_properties(${tests} PROPERTIES LABELS ${label} TIMEOUT 300)
  set(${label}_emulated_tests ${tests} PARENT_SCOPE)
  set(core_test_dir ${core_test_dir} PARENT_SCOPE)
endfunction()
