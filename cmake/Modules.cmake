# Helpers for the one-library-per-folder layout.

function(bs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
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
