# GoogleTest: the system package on Linux, built from /usr/src/googletest for the DLL build.
if(WIN32)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# zent_test(NAME LABEL <area> SOURCES ... LIBS ...)
# One GoogleTest program per area folder; CTest sees it as one test with the area's label so
# the Windows runner can start every program in a single boot.
function(zent_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  zent_strict(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(NOT WIN32)
    target_link_libraries(${name} PRIVATE Threads::Threads)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # Each test program's temporary files go in a folder of its own build tree, so that runs of
  # two trees at once on one machine never share a file.
  set(temp ${CMAKE_BINARY_DIR}/test-temp/${name})
  file(MAKE_DIRECTORY ${temp})
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT 600
                       ENVIRONMENT "TMPDIR=${temp};TEST_TMPDIR=${temp}/;TMP=${temp};TEMP=${temp}")
  set_property(GLOBAL APPEND PROPERTY ZENT_TEST_PROGRAMS ${name})
endfunction()

find_package(Threads REQUIRED)
