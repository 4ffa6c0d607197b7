# Third-party libraries, all from Debian packages (./play and ./test install what is missing).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Bullet's own CMake package is broken on Debian; pkg-config works.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither pkg-config nor CMake files.
set(RECAST_LIBRARIES "")
foreach(lib DetourCrowd Detour Recast)
  find_library(BS_${lib}_LIBRARY ${lib} REQUIRED)
  list(APPEND RECAST_LIBRARIES ${BS_${lib}_LIBRARY})
endforeach()
find_path(BS_RECAST_INCLUDE recastnavigation/Recast.h REQUIRED)

# Dear ImGui's SDL2 and OpenGL3 back ends are installed as sources only.
find_file(BS_IMGUI_IMPL_SDL imgui_impl_sdl.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH)
find_file(BS_IMGUI_IMPL_GL3 imgui_impl_opengl3.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH)
if(NOT BS_IMGUI_IMPL_SDL OR NOT BS_IMGUI_IMPL_GL3)
  message(FATAL_ERROR "Dear ImGui back-end sources not found under "
    "/usr/share/doc/libimgui-dev/examples/backends: install libimgui-dev (./play does this).")
endif()
add_library(bs_imgui_backends STATIC ${BS_IMGUI_IMPL_SDL} ${BS_IMGUI_IMPL_GL3})
target_include_directories(bs_imgui_backends SYSTEM PUBLIC /usr/include/imgui/backends)
target_link_libraries(bs_imgui_backends PUBLIC PkgConfig::IMGUI SDL2::SDL2 OpenGL::GL ${CMAKE_DL_LIBS})
# Third-party code: its warnings are not ours to fix.
target_compile_options(bs_imgui_backends PRIVATE -w)
# Its GL loader fills a 54-entry union through a member declared with 53 entries: the write
# stays inside the union, but the sanitizer's bounds check stops the program there.
target_compile_options(bs_imgui_backends PRIVATE -fno-sanitize=bounds)
