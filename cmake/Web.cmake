# The web build's SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType: the static libraries
# scripts/web-deps installs into FC_WEB_DEPS_PREFIX, put behind fc_sdl_libs. They are looked up in
# that prefix alone, so that neither the build machine's SDL nor Emscripten's bundled one
# (-sUSE_SDL=2 and its SDL 1.2 headers, reached through find_package(SDL2)) enters the build.
set(FC_WEB_DEPS_PREFIX ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH
    "Prefix holding the static web libraries (scripts/web-deps builds it)")

find_path(FC_WEB_SDL2_INCLUDE_DIR SDL.h PATHS ${FC_WEB_DEPS_PREFIX}/include/SDL2
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT FC_WEB_SDL2_INCLUDE_DIR)
  message(FATAL_ERROR "No SDL2 headers in ${FC_WEB_DEPS_PREFIX}/include/SDL2: run scripts/web-deps first")
endif()
foreach(header SDL_image.h SDL_ttf.h SDL_mixer.h)
  if(NOT EXISTS ${FC_WEB_SDL2_INCLUDE_DIR}/${header})
    message(FATAL_ERROR "No ${header} in ${FC_WEB_SDL2_INCLUDE_DIR}: run scripts/web-deps first")
  endif()
endforeach()

# Users before what they use.
foreach(lib SDL2_ttf freetype SDL2_image SDL2_mixer SDL2)
  find_library(FC_WEB_LIB_${lib} NAMES ${lib} PATHS ${FC_WEB_DEPS_PREFIX}/lib
               NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT FC_WEB_LIB_${lib})
    message(FATAL_ERROR "No lib${lib}.a in ${FC_WEB_DEPS_PREFIX}/lib: run scripts/web-deps first")
  endif()
  add_library(fc_web_${lib} STATIC IMPORTED)
  set_target_properties(fc_web_${lib} PROPERTIES IMPORTED_LOCATION ${FC_WEB_LIB_${lib}})
  target_link_libraries(fc_sdl_libs INTERFACE fc_web_${lib})
endforeach()
# On an imported target the headers count as system headers, as pkg-config's do on the desktop.
set_target_properties(fc_web_SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${FC_WEB_SDL2_INCLUDE_DIR})

# emcc's JavaScript optimiser needs Debian's acorn, which a non-Debian node does not look for.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
