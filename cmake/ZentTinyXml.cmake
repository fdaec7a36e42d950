# TinyXML 2.6.2 with the STL interface as target zent_tinyxml.
# Linux links the system library. The DLL build compiles Debian's source package of the same
# release, unpacked with Debian's patches (the security fixes among them) into the build folder on
# the first configure.
if(NOT WIN32)
  find_path(ZENT_TINYXML_INCLUDE tinyxml.h REQUIRED)
  find_library(ZENT_TINYXML_LIBRARY tinyxml REQUIRED)
  add_library(zent_tinyxml INTERFACE)
  target_include_directories(zent_tinyxml SYSTEM INTERFACE ${ZENT_TINYXML_INCLUDE})
  target_link_libraries(zent_tinyxml INTERFACE ${ZENT_TINYXML_LIBRARY})
  target_compile_definitions(zent_tinyxml INTERFACE TIXML_USE_STL)
  return()
endif()

set(ZENT_TINYXML_DIR ${CMAKE_BINARY_DIR}/_deps/tinyxml)
if(NOT EXISTS ${ZENT_TINYXML_DIR}/tinyxmlparser.cpp)
  message(STATUS "Fetching Debian's tinyxml source package")
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fetch-debian-source.sh tinyxml ${CMAKE_BINARY_DIR}/_deps
                  RESULT_VARIABLE fetch_result)
  if(NOT fetch_result EQUAL 0)
    message(FATAL_ERROR "Could not fetch Debian's tinyxml source package (apt-get source tinyxml)")
  endif()
endif()

# Refuse a source that is not 2.6.2 or lacks the fixes for the two known parser faults.
file(STRINGS ${ZENT_TINYXML_DIR}/debian/changelog tinyxml_release LIMIT_COUNT 1)
file(STRINGS ${ZENT_TINYXML_DIR}/.pc/applied-patches tinyxml_patches)
if(NOT tinyxml_release MATCHES "^tinyxml \\((2\\.6\\.2-[^)]+)\\)")
  message(FATAL_ERROR "Expected tinyxml 2.6.2, found: ${tinyxml_release}")
endif()
set(tinyxml_version ${CMAKE_MATCH_1})
foreach(fix CVE-2021-42260 CVE-2023-34194)
  if(NOT tinyxml_patches MATCHES "${fix}")
    message(FATAL_ERROR "tinyxml source lacks the ${fix} fix; applied: ${tinyxml_patches}")
  endif()
endforeach()
message(STATUS "tinyxml ${tinyxml_version} with ${tinyxml_patches}")

add_library(zent_tinyxml STATIC
            ${ZENT_TINYXML_DIR}/tinyxml.cpp ${ZENT_TINYXML_DIR}/tinyxmlerror.cpp
            ${ZENT_TINYXML_DIR}/tinyxmlparser.cpp ${ZENT_TINYXML_DIR}/tinystr.cpp)
target_include_directories(zent_tinyxml SYSTEM PUBLIC ${ZENT_TINYXML_DIR})
target_compile_definitions(zent_tinyxml PUBLIC TIXML_USE_STL)
target_compile_options(zent_tinyxml PRIVATE -w)
