# The web build (Emscripten): the libraries come from tools/setup-web.sh's cache (FF_WEB_PREFIX),
# found through their pkg-config files or named here when they are header-only.
set(FF_WEB_PREFIX "$ENV{HOME}/.cache/farefair-web/prefix" CACHE PATH "Libraries built for the web by tools/setup-web.sh")
if(NOT EXISTS "${FF_WEB_PREFIX}/stamps")
  message(FATAL_ERROR "no web libraries in ${FF_WEB_PREFIX}: run tools/setup-web.sh first")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${FF_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${FF_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${FF_WEB_PREFIX}")

# C++ exceptions as WebAssembly exceptions: the game catches parse errors of its own data.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

function(ff_web_interface name)
  cmake_parse_arguments(A "" "" "DEFINES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} INTERFACE "${FF_WEB_PREFIX}/include")
  if(A_DEFINES)
    target_compile_definitions(${name} INTERFACE ${A_DEFINES})
  endif()
  if(A_LIBS)
    target_link_libraries(${name} INTERFACE ${A_LIBS})
  endif()
endfunction()

ff_web_interface(nlohmann_json::nlohmann_json)
ff_web_interface(glm::glm)
ff_web_interface(spdlog::spdlog DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
ff_web_interface(fmt::fmt DEFINES FMT_HEADER_ONLY)
ff_web_interface(CLI11::CLI11)
ff_web_interface(SQLite::SQLite3 LIBS "${FF_WEB_PREFIX}/lib/libsqlite3.a")
ff_web_interface(pugixml::pugixml LIBS "${FF_WEB_PREFIX}/lib/libpugixml.a")
ff_web_interface(Threads::Threads)  # no worker threads on a page that is not cross-origin isolated

# Our libraries link whole (their components register from static initialisers); CMake knows no
# whole-archive form for Emscripten, whose linker takes the usual one.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
set(CMAKE_C_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_C_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
