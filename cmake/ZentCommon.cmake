# Compiler settings shared by every target of the tree.

find_program(ZENT_CCACHE ccache)
if(ZENT_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${ZENT_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZENT_CCACHE})
endif()

if(WIN32)
  set(ZENT_PLATFORM win32)
else()
  set(ZENT_PLATFORM posix)
endif()

add_library(zent_warnings INTERFACE)
target_compile_options(zent_warnings INTERFACE -Wall -Wextra -Werror)

if(WIN32)
  # 32-bit product: SSE2 arithmetic, C++ run-time linked statically, XP-era API level is not needed.
  add_compile_options(-msse2 -mfpmath=sse)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# Attaches the warning set to a target.
function(zent_strict target)
  target_link_libraries(${target} PRIVATE zent_warnings)
endfunction()
