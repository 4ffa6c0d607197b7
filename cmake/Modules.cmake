# Helpers for the one-library-per-folder layout.

function(bs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 at -O2 reports false -Wrestrict overlaps inside libstdc++ for string concatenation
  # ("a" + text + "b"); the warning is wrong there, so it is off for that compiler only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# bs_include_root(TARGET FOLDER): TARGET's headers are included as they are written
# ("level/GameManager.h" for src/level), through an include folder of its own in the build
# tree that holds only a link to FOLDER. Whoever links TARGET sees FOLDER and nothing else of
# src/, so an include of a folder that is not a declared dependency does not compile.
function(bs_include_root target folder)
  string(REGEX REPLACE "^src/" "" relative ${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${relative} SYMBOLIC)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# bs_module(NAME FOLDER [PUBLIC DEPENDENCIES...] [PRIVATE DEPENDENCIES...]): a static library
# bs_NAME of every .cpp in FOLDER (not its subfolders, which are libraries of their own).
# PUBLIC: what the folder's headers include, passed on to whoever links bs_NAME.
# PRIVATE: what only its sources include.
function(bs_module name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bs_module(${name}): dependencies go after PUBLIC or PRIVATE: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources AND NOT headers)
    message(FATAL_ERROR "bs_module(${name}): nothing in ${folder}; add the line with the folder's first class")
  endif()
  if(NOT sources)
    # Headers only (names and interfaces shared by other folders).
    if(arg_PRIVATE)
      message(FATAL_ERROR "bs_module(${name}): a folder of headers only has no PRIVATE dependencies")
    endif()
    add_library(bs_${name} INTERFACE)
    bs_include_root(bs_${name} ${folder})
    target_link_libraries(bs_${name} INTERFACE ${arg_PUBLIC})
    return()
  endif()
  add_library(bs_${name} STATIC ${sources})
  bs_include_root(bs_${name} ${folder})
  target_link_libraries(bs_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  bs_warnings(bs_${name})
endfunction()
