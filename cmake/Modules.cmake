# Helpers for the one-library-per-folder layout.

function(bs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 at -O2 reports false -Wrestrict overlaps inside libstdc++ for string concatenation
  # ("a" + text + "b"); the warning is wrong there, so it is off for that compiler only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# bs_module(NAME FOLDER DEPENDENCIES...): a static library bs_NAME of every .cpp in FOLDER
# (not its subfolders, which are libraries of their own).
# A folder without sources yet becomes an interface library so dependants still link.
function(bs_module name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(bs_${name} STATIC ${sources})
    target_include_directories(bs_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(bs_${name} PUBLIC ${ARGN})
    bs_warnings(bs_${name})
  else()
    add_library(bs_${name} INTERFACE)
    target_include_directories(bs_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(bs_${name} INTERFACE ${ARGN})
  endif()
endfunction()
