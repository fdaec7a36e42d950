# Shared libraries whose only visible functions are the named exports.
#
# zent_export_library(NAME SOURCES ... [LIBS ...] [WHOLE_ARCHIVE ...] [OUTPUT_DIRECTORY dir]
#                     DECORATED globs... BOTH globs... PLAIN globs...)
#
# SOURCES define the exported functions; LIBS are linked as usual, WHOLE_ARCHIVE libraries whole
# (for objects that only register themselves). A glob matches a function's plain name with '*'.
# Linux: NAME is libNAME.so, exporting every matching function. 32-bit Windows: NAME.dll with the
# import library libNAME.dll.a; the export list is written at build time from the compiled objects:
# DECORATED functions as _Name@N, BOTH ones as Name and _Name@N, PLAIN ones as Name.
#
# zent_export_check(TEST name TARGET target [EXPECT names...] [DECORATED|BOTH|PLAIN globs...])
#
# A test that reads the library's export table: with EXPECT it must hold exactly those names,
# otherwise every name must follow the globs' naming. On Windows it also checks that the DLL
# imports system DLLs only and that its name table is sorted for the loader's binary search.

include(GNUInstallDirs)
set(ZENT_EXPORTS_DIR ${CMAKE_CURRENT_LIST_DIR})
# DLLs every Windows installation has; the product may import nothing else.
set(ZENT_SYSTEM_DLLS KERNEL32.dll msvcrt.dll WS2_32.dll ADVAPI32.dll USER32.dll WINMM.dll RPCRT4.dll
    bcrypt.dll IPHLPAPI.DLL ole32.dll SHELL32.dll GDI32.dll MSWSOCK.dll VERSION.dll)

function(zent_export_library name)
  cmake_parse_arguments(E "" "OUTPUT_DIRECTORY" "SOURCES;LIBS;WHOLE_ARCHIVE;DECORATED;BOTH;PLAIN" ${ARGN})
  add_library(${name}_objects OBJECT ${E_SOURCES})
  zent_strict(${name}_objects)
  target_compile_definitions(${name}_objects PRIVATE ZENT_BUILDING_LIBRARY)
  target_link_libraries(${name}_objects PRIVATE ${E_LIBS} ${E_WHOLE_ARCHIVE})

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PRIVATE ${E_LIBS})
  # The libraries also arrive through one another's dependencies, so they are linked plainly (once
  # each, with their dependencies) and, ahead of that, each archive whole: the plain copies then
  # add nothing twice.
  target_link_libraries(${name} PRIVATE ${E_WHOLE_ARCHIVE})
  if(E_WHOLE_ARCHIVE)
    set(archives "")
    foreach(lib IN LISTS E_WHOLE_ARCHIVE)
      list(APPEND archives "$<TARGET_FILE:${lib}>")
    endforeach()
    target_link_options(${name} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  endif()
  if(E_OUTPUT_DIRECTORY)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${E_OUTPUT_DIRECTORY}
                          LIBRARY_OUTPUT_DIRECTORY ${E_OUTPUT_DIRECTORY}
                          ARCHIVE_OUTPUT_DIRECTORY ${E_OUTPUT_DIRECTORY})
  endif()

  if(NOT WIN32)
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    set(globs ${E_DECORATED} ${E_BOTH} ${E_PLAIN})
    list(JOIN globs ";\n    " globs)
    file(WRITE ${map} "{\n  global:\n    ${globs};\n  local: *;\n};\n")
    target_link_options(${name} PRIVATE -Wl,--version-script=${map})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
      # Sanitizer run-times live in the program, so only plain builds can insist on this.
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    return()
  endif()

  set(def ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
  set(import_def ${CMAKE_CURRENT_BINARY_DIR}/${name}-import.def)
  list(JOIN E_DECORATED "|" decorated)
  list(JOIN E_BOTH "|" both)
  list(JOIN E_PLAIN "|" plain)
  add_custom_command(
    OUTPUT ${def} ${import_def}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${name}_objects>,|>"
            -DDLL=${name}.dll "-DDECORATED=${decorated}" "-DBOTH=${both}" "-DPLAIN=${plain}"
            -DDEF=${def} -DIMPORT_DEF=${import_def} -P ${ZENT_EXPORTS_DIR}/ZentExportList.cmake
    DEPENDS $<TARGET_OBJECTS:${name}_objects> ${ZENT_EXPORTS_DIR}/ZentExportList.cmake
    COMMENT "Export list of ${name}.dll"
    VERBATIM)
  target_sources(${name} PRIVATE ${def})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib" IMPORT_SUFFIX ".dll.a")
  # The linker's own import library would name a decorated export by the wrong symbol.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} -d ${import_def} -D $<TARGET_FILE_NAME:${name}> -l $<TARGET_LINKER_FILE:${name}>
    VERBATIM)
endfunction()

function(zent_export_check)
  cmake_parse_arguments(C "" "TEST;TARGET" "EXPECT;DECORATED;BOTH;PLAIN" ${ARGN})
  if(WIN32)
    set(tool ${CMAKE_OBJDUMP})
  else()
    set(tool ${CMAKE_NM})
  endif()
  foreach(list EXPECT DECORATED BOTH PLAIN)
    list(JOIN C_${list} "|" joined_${list})
  endforeach()
  list(JOIN ZENT_SYSTEM_DLLS "|" system_dlls)
  add_test(NAME ${C_TEST}
           COMMAND ${CMAKE_COMMAND} -DTOOL=${tool} -DLIBRARY=$<TARGET_FILE:${C_TARGET}> -DWINDOWS=${WIN32}
                   "-DEXPECT=${joined_EXPECT}" "-DDECORATED=${joined_DECORATED}" "-DBOTH=${joined_BOTH}"
                   "-DPLAIN=${joined_PLAIN}" "-DSYSTEM_DLLS=${system_dlls}"
                   -P ${ZENT_EXPORTS_DIR}/ZentExportCheck.cmake)
  set_tests_properties(${C_TEST} PROPERTIES LABELS core)
endfunction()
