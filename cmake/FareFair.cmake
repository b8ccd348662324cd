# Helpers that keep every folder's CMakeLists to a few lines.
include(GoogleTest)
find_package(PkgConfig REQUIRED)

set(FF_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12's optimiser reports these falsely inside the standard library; they stay warnings.
  list(APPEND FF_WARNINGS -Wno-error=stringop-overflow -Wno-error=restrict -Wno-error=array-bounds -Wno-error=stringop-overread)
endif()

# Our own libraries register components from static initialisers, so they link whole.
function(ff_link target scope)
  foreach(dep ${ARGN})
    set(type "")
    if(TARGET ${dep})
      get_target_property(type ${dep} TYPE)
    endif()
    if(dep MATCHES "^(eng|ff)_" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${target} ${scope} ${dep})
    endif()
  endforeach()
endfunction()

# ff_library(NAME <target> [DEPS ...]) — every .cpp under the calling folder (but main/), headers rooted at the repo.
function(ff_library)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "/main/[^/]*\\.cpp$")  # executables' mains stay out
  add_library(${A_NAME} STATIC ${srcs} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_include_directories(${A_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_compile_options(${A_NAME} PRIVATE ${FF_WARNINGS})
  ff_link(${A_NAME} PUBLIC ${A_DEPS})
endfunction()

# ff_test(NAME <target> DEPS ...) — one GoogleTest executable from the calling folder's .cpp files.
function(ff_test)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "/main/[^/]*\\.cpp$")
  if(NOT srcs)
    return()  # a test folder still being written
  endif()
  add_executable(${A_NAME} ${srcs})
  target_compile_options(${A_NAME} PRIVATE ${FF_WARNINGS})
  ff_link(${A_NAME} PRIVATE ${A_DEPS})
  target_link_libraries(${A_NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main pthread)
  target_compile_definitions(${A_NAME} PRIVATE
    FF_CONTENT_DIR="${FF_CONTENT_DIR}" FF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${A_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "FF_CONTENT_DIR=${FF_CONTENT_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/Web.cmake)
else()
  find_package(GTest REQUIRED)
  find_package(nlohmann_json REQUIRED)
  find_package(spdlog REQUIRED)
  find_package(SQLite3 REQUIRED)
  find_package(pugixml REQUIRED)
  find_package(glm REQUIRED)
  find_package(Threads REQUIRED)
  find_package(benchmark REQUIRED)
  find_package(CLI11 CONFIG REQUIRED)
endif()

# ff_executable(NAME <target> SOURCES ... DEPS ...)
function(ff_executable)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  # A source still being written leaves this target unlinkable, not the whole build unconfigurable.
  set(found "")
  foreach(src ${A_SOURCES})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}" OR EXISTS "${src}")
      list(APPEND found ${src})
    endif()
  endforeach()
  add_executable(${A_NAME} ${found} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_compile_options(${A_NAME} PRIVATE ${FF_WARNINGS})
  ff_link(${A_NAME} PRIVATE ${A_DEPS})
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
endfunction()

# ff_bench(NAME <target> DEPS ...) — one Google Benchmark program per .cpp named.
function(ff_bench)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_compile_options(${A_NAME} PRIVATE ${FF_WARNINGS})
  ff_link(${A_NAME} PRIVATE ${A_DEPS})
  target_link_libraries(${A_NAME} PRIVATE benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()
