# Writes the export list of a 32-bit Windows DLL from the functions its objects define.
#
#   cmake -DNM=... -DOBJECTS=a.obj|b.obj -DDLL=Name.dll -DDECORATED=globs -DBOTH=globs -DPLAIN=globs
#         -DDEF=out.def -DIMPORT_DEF=out-import.def -P ZentExportList.cmake
#
# Globs are '|'-separated and match the undecorated function name. A standard-call function Name
# with N bytes of arguments is the symbol _Name@N. DECORATED ones are exported as _Name@N only,
# BOTH ones as Name and _Name@N, PLAIN ones as Name. DEF links the DLL; IMPORT_DEF makes its import
# library, whose symbols are the ones a caller's compiler references for each declaration.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ZentExportNames.cmake)

foreach(kind DECORATED BOTH PLAIN)
  glob_regex(re_${kind} "${${kind}}")
endforeach()

string(REPLACE "|" ";" objects "${OBJECTS}")
execute_process(COMMAND ${NM} -g --defined-only ${objects}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${objects}")
endif()

set(link_lines "")
set(import_lines "")
string(REPLACE "\n" ";" symbols "${symbols}")
foreach(line IN LISTS symbols)
  if(NOT line MATCHES "^[0-9a-fA-F]+ T _([A-Za-z_][A-Za-z0-9_]*)(@[0-9]+)?$")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(bytes "${CMAKE_MATCH_2}")
  set(decorated "${name}${bytes}")
  if(name MATCHES "${re_DECORATED}" OR name MATCHES "${re_BOTH}")
    if(bytes STREQUAL "")
      message(FATAL_ERROR "${name} must be a standard-call function to be exported decorated")
    endif()
    string(APPEND link_lines "    _${decorated} = ${decorated}\n")
    string(APPEND import_lines "    ${decorated} == _${decorated}\n")
    if(name MATCHES "${re_BOTH}")
      string(APPEND link_lines "    ${name} = ${decorated}\n")
    endif()
  elseif(name MATCHES "${re_PLAIN}")
    if(bytes STREQUAL "")
      string(APPEND link_lines "    ${name}\n")
      string(APPEND import_lines "    ${name}\n")
    else()
      string(APPEND link_lines "    ${name} = ${decorated}\n")
      string(APPEND import_lines "    ${decorated} == ${name}\n")
    endif()
  endif()
endforeach()

if(link_lines STREQUAL "")
  message(FATAL_ERROR "No function of ${objects} matches the export names of ${DLL}")
endif()
file(WRITE ${DEF} "LIBRARY \"${DLL}\"\nEXPORTS\n${link_lines}")
file(WRITE ${IMPORT_DEF} "LIBRARY \"${DLL}\"\nEXPORTS\n${import_lines}")
