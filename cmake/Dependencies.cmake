# Third-party libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer)
# Bullet's CMake config is broken on Debian 12; pkg-config works.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET egl gl)

# Recast/Detour ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/DetourCrowd.h REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)

add_library(torvaline_deps INTERFACE)
target_include_directories(torvaline_deps INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(torvaline_deps INTERFACE
  glm::glm nlohmann_json::nlohmann_json
  PkgConfig::SDL2 PkgConfig::BULLET PkgConfig::ENET PkgConfig::STB PkgConfig::GLES
  ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB} Threads::Threads)
target_compile_definitions(torvaline_deps INTERFACE
  GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL
  TORVALINE_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
