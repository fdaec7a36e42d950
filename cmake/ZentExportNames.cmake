# The export name globs of ZentExports.cmake as regular expressions; included by its scripts.

# glob_regex(OUT "Glob1|Glob2") sets OUT to a regular expression matching a whole name.
function(glob_regex out globs)
  if(globs STREQUAL "")
    set(${out} "^$" PARENT_SCOPE)  # matches no function name
    return()
  endif()
  set(alternatives "")
  string(REPLACE "|" ";" globs "${globs}")
  foreach(glob IN LISTS globs)
    if(NOT glob MATCHES "^[A-Za-z0-9_*]+$")
      message(FATAL_ERROR "Export name pattern '${glob}' may hold letters, digits, '_' and '*' only")
    endif()
    string(REPLACE "*" ".*" re "${glob}")
    list(APPEND alternatives "${re}")
  endforeach()
  list(JOIN alternatives "|" joined)
  set(${out} "^(${joined})$" PARENT_SCOPE)
endfunction()
